// QtAnnouncement: messages for screen readers, as notifications that show and hide.
#include "QtAnnouncement.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {
// A notification named by its message; it has no label, no description and no children, so a
// screen reader speaks its role and the message alone ("notification Bistro Zed").
class AccessibleAnnouncement : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncement(QtAnnouncement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<const QtAnnouncement*>(widget())->Message();
        return {};
    }
};

QAccessibleInterface* AnnouncementFactory(const QString&, QObject* object) {
    auto* announcement = dynamic_cast<QtAnnouncement*>(object);
    return announcement != nullptr ? new AccessibleAnnouncement(announcement) : nullptr;
}

void Report(QtAnnouncement* announcement, QAccessible::Event type) {
    QAccessibleEvent event(announcement, type);
    QAccessible::updateAccessibility(&event);
}
}  // namespace

QtAnnouncement::QtAnnouncement(QWidget* owner) : QWidget(owner) {
    // Before the first interface is asked for: Qt keeps the first one it makes for an object.
    static const bool installed = (QAccessible::installFactory(AnnouncementFactory), true);
    (void)installed;
    hide();  // explicitly, so that it stays hidden when its owner is shown
}

void QtAnnouncement::Announce(const QString& message) {
    Withdraw();
    m_message = message;
    if (!QAccessible::isActive())
        return;
    Report(this, QAccessible::ObjectShow);
    m_out = true;
}

void QtAnnouncement::Withdraw() {
    if (!m_out)
        return;
    m_out = false;
    if (QAccessible::isActive())
        Report(this, QAccessible::ObjectHide);
}
