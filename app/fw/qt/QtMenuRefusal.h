// QtMenuRefusal: a menu that the window system closes before it was ever on the screen stays open,
// so that the keys typed for it are its own.
//
// A Wayland compositor (weston) takes a menu's grab only if the grab names the last key event it
// sent. Qt's names the last key pressed, so when keys come fast (the opening key released, the
// next one pressed before the menu's request arrives) the compositor closes the menu at once, and
// the keys typed for it would go to the window behind it, where Return presses its default button.
// Left open, the menu takes them (Qt gives a program's keys to its open menu), though the
// compositor no longer shows it, until a key or a click in the program closes it. The user's Esc
// or choice closes a menu in the program, and a click elsewhere only one that was on the screen;
// the program itself never closes its menu otherwise.
#pragma once

#include <QObject>

class QMenu;

class QtMenuRefusal : public QObject {
public:
    // For the menu's next run.
    explicit QtMenuRefusal(QMenu& menu);
    ~QtMenuRefusal() override;
    QtMenuRefusal(const QtMenuRefusal&) = delete;
    QtMenuRefusal& operator=(const QtMenuRefusal&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenu& m_menu;
    bool m_seen = false;
    bool m_handlingInput = false;
};
