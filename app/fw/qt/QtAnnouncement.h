// QtAnnouncement: a hidden object through which a screen reader speaks a message once, such as
// the day's choice at the end of a spin. Orca presents an object of the role notification,
// by its name, when the object reports itself showing; the object is never drawn.
#pragma once

#include <QString>
#include <QWidget>

class QtAnnouncement : public QWidget {
public:
    // A hidden child of `owner`, with no message yet.
    explicit QtAnnouncement(QWidget* owner);

    // Has assistive technology present `message` now. The last message is taken back first,
    // so that the same message twice in a row reads as two announcements, not as a repeat.
    void Announce(const QString& message);
    // Takes the last message back, if it is out (nothing is spoken).
    void Withdraw();

    const QString& Message() const { return m_message; }

private:
    QString m_message;
    bool m_out = false;  // reported showing, and not taken back since
};
