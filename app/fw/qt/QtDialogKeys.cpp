// QtDialogKeys: Enter, Esc, F1, Alt+F4, the system-menu keys and mnemonics, as the dialog
// manager has them.
#include "QtDialogKeys.h"

#include "CDialog.h"
#include "QtDialogWindow.h"
#include "QtQueueRules.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
bool NoModifiers(const QKeyEvent* event) {
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The keys that open a window's menu: Alt+Space as on Windows, and Shift+F10 and the Menu key,
// which reach the program where the window manager keeps Alt+Space for its own menu.
bool IsSystemMenuKey(const QKeyEvent* event) {
    const int key = event->key();
    return (key == Qt::Key_Space && event->modifiers() == Qt::AltModifier) ||
           (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) || (key == Qt::Key_Menu && NoModifiers(event));
}

// Keys of the window, not of the control that has the focus.
bool IsWindowKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_F1 || (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) ||
           IsSystemMenuKey(event);
}
}  // namespace

// The dialog manager's keys; false for keys it leaves alone.
bool QtDialogKeys::Handle(const QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && NoModifiers(event))
        PressDefaultButton();
    else if (key == Qt::Key_Escape && NoModifiers(event))
        m_window.Send(WM_COMMAND, MakeCommandWParam(IDCANCEL, BN_CLICKED), 0);
    else if (key == Qt::Key_F1 && NoModifiers(event))
        RequestHelp();
    else if (key == Qt::Key_F4 && event->modifiers() == Qt::AltModifier)
        m_window.Send(WM_SYSCOMMAND, SC_CLOSE, 0);
    else if (IsSystemMenuKey(event))
        OpenSystemMenu();
    else
        return PressPlainMnemonic(event);
    return true;
}

namespace {
// The letter a control's text marks with '&' (a doubled "&&" marks nothing), or a null QChar.
QChar MnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}
}  // namespace

// While a button or the check box has the focus, a plain letter is a mnemonic (buttons take no
// typing), as the dialog manager has it; in the edit box the letter is typed instead.
bool QtDialogKeys::PressPlainMnemonic(const QKeyEvent* event) {
    if (!NoModifiers(event) || qobject_cast<QAbstractButton*>(m_window.focusWidget()) == nullptr)
        return false;
    QString typed = event->text().toLower();
    if (typed.size() != 1 || !typed[0].isLetterOrNumber())
        return false;
    for (QWidget* control : m_window.findChildren<QWidget*>()) {
        auto* button = qobject_cast<QAbstractButton*>(control);
        auto* label = qobject_cast<QLabel*>(control);
        QString text = button != nullptr ? button->text() : label != nullptr ? label->text() : QString();
        if (MnemonicOf(text) != typed[0])
            continue;
        if (label != nullptr && label->buddy() != nullptr)
            label->buddy()->setFocus(Qt::ShortcutFocusReason);
        else if (button != nullptr && button->isEnabled()) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        }
        return true;
    }
    return false;
}

// A focused push button takes Enter itself; here Enter reaches the default button.
void QtDialogKeys::PressDefaultButton() {
    auto* focused = qobject_cast<QPushButton*>(m_window.focusWidget());
    QPushButton* button = focused != nullptr ? focused : m_window.DefaultButton();
    if (button != nullptr && button->isEnabled())
        button->click();
}

// The help command goes to the main window, from which it is routed to the application.
void QtDialogKeys::RequestHelp() {
    CWnd* target = m_window.Dialog()->GetHelpCommandTarget();
    QtQueueRules::Handler handler;
    target->OnWndMsg(WM_COMMAND, MakeCommandWParam(ID_HELP, 0), 0, nullptr);
}

// The keys' menu opens at the window's corner.
void QtDialogKeys::OpenSystemMenu() { m_window.OpenSystemMenu(m_window.mapToGlobal(QPoint(0, 0)), true); }

// The window's own keys (the system-menu keys, Alt+F4, F1) come before the focused control's;
// a mnemonic clicks its button at once, as the dialog manager does.
bool QtDialogKeys::FilterControlEvent(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsWindowKey(key) && Handle(key))
            return true;
    }
    // The platform sends the Menu key as a context-menu request to the focused control, just
    // before the key itself, which opens the system menu; the control's own menu stays shut.
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
        return true;
    if (event->type() == QEvent::Shortcut) {
        if (auto* button = qobject_cast<QAbstractButton*>(watched); button != nullptr && button->isEnabled()) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
            return true;
        }
    }
    return false;
}
