// AfxAnnounce on Qt: the text goes out through a notification (QtAnnouncement) that the control's
// dialog owns, one per dialog, made at its first announcement.
#include "Announcement.h"

#include "CWnd.h"
#include "QtAnnouncement.h"
#include "QtWidgetText.h"

#include <QWidget>

namespace {
constexpr const char* kDialogAnnouncement = "tablespinDialogAnnouncement";

// The dialog's own notification: a direct child of its window, apart from the winner field's.
QtAnnouncement* AnnouncementOf(QWidget* dialog) {
    for (QObject* child : dialog->children())
        if (auto* announcement = dynamic_cast<QtAnnouncement*>(child); announcement != nullptr &&
                                                                       child->objectName() == kDialogAnnouncement)
            return announcement;
    auto* announcement = new QtAnnouncement(dialog);
    announcement->setObjectName(kDialogAnnouncement);
    return announcement;
}
}  // namespace

void AfxAnnounce(CWnd* pAbout, const CString& text) {
    if (pAbout == nullptr || pAbout->m_hWnd == nullptr || text.IsEmpty())
        return;
    QWidget* dialog = reinterpret_cast<QWidget*>(pAbout->m_hWnd)->window();
    AnnouncementOf(dialog)->Announce(QtTextFromBytes(text.Bytes()));
}
