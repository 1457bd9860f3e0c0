// QtDialogWindow: input to messages, the system-menu stand-in and the modal loop.
#include "QtDialogWindow.h"

#include "CDialog.h"
#include "CWinApp.h"
#include "DialogTemplates.h"
#include "KernelServices.h"
#include "QtDialogBuilder.h"
#include "QtIcons.h"
#include "QtQueueRules.h"
#include "QtWidgetText.h"
#include "QtWindowState.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
Qt::WindowFlags WindowFlagsFor(const DialogTemplate& dialogTemplate) {
    // WS_EX_APPWINDOW: a window of its own in the task bar; otherwise a dialog over its owner.
    Qt::WindowFlags flags = (dialogTemplate.exStyle & WS_EX_APPWINDOW) ? Qt::Window : Qt::Dialog;
    // Title bar, system menu and close box; no minimise or maximise box, no sizing.
    return flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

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

QtDialogWindow::QtDialogWindow(CDialog* pDialog, const DialogTemplate& dialogTemplate, QWidget* owner)
    : QDialog(owner, WindowFlagsFor(dialogTemplate)),
      m_pDialog(pDialog),
      m_owner(owner ? FromWidget(owner->window()) : nullptr),
      m_systemMenu(this) {
    setSizeGripEnabled(false);
    QtDialogBuilder(dialogTemplate).Build(*this);
    ResetSystemMenu();
}

QtDialogWindow::~QtDialogWindow() = default;

QtDialogWindow* QtDialogWindow::FromWidget(QWidget* widget) { return dynamic_cast<QtDialogWindow*>(widget); }

void QtDialogWindow::AddControl(int nID, QWidget* control) {
    m_controls.emplace_back(nID, control);
    control->installEventFilter(this);
}

QWidget* QtDialogWindow::Control(int nID) const {
    for (const auto& [id, control] : m_controls)
        if (id == nID)
            return control;
    return nullptr;
}

int QtDialogWindow::ControlId(const QWidget* widget) const {
    for (const auto& [id, control] : m_controls)
        if (control == widget)
            return id;
    return 0;
}

void QtDialogWindow::FocusFirstTabStop() {
    for (const auto& [id, control] : m_controls) {
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled()) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void QtDialogWindow::ResetSystemMenu() {
    m_systemMenu.clear();
    m_systemMenu.addAction(QStringLiteral("&Close\tAlt+F4"))->setData(static_cast<uint>(SC_CLOSE));
}

// What reaches the window while a wait holds messages back (an assistive tool's press) waits
// with them; painting is done at once.
LRESULT QtDialogWindow::Send(UINT message, WPARAM wParam, LPARAM lParam) {
    if (QtQueueRules::Instance().IsHoldingBack() && message != WM_PAINT) {
        QtQueueRules::Instance().Post(this, message, wParam, lParam);
        return 0;
    }
    QtQueueRules::Handler handler;
    LRESULT result = 0;
    if (!m_pDialog->OnWndMsg(message, wParam, lParam, &result))
        result = QtDefWindowProc(m_pDialog, message, wParam, lParam);
    return result;
}

int QtDialogWindow::RunModal(const std::function<void()>& onShown) {
    QtQueueRules::Instance().EnterLoop(this);
    m_running = true;
    if (m_owner != nullptr) {
        setWindowModality(Qt::WindowModal);
        m_owner->BlockInput(true);
    }
    QtShowWithIcon(*this);
    activateWindow();
    QTimer::singleShot(0, this, onShown);
    if (!m_ended) {
        QEventLoop loop;
        m_loop = &loop;
        loop.exec(QEventLoop::DialogExec);
        m_loop = nullptr;
    }
    hide();
    if (m_owner != nullptr) {
        m_owner->BlockInput(false);
        m_owner->activateWindow();
    }
    m_running = false;
    QtQueueRules::Instance().LeaveLoop(this);
    return m_result;
}

// As EndDialog: the window goes at once, even while a loop nested in one of its handlers (an
// ownerless question) keeps its own modal loop from returning yet.
void QtDialogWindow::EndModal(int nResult) {
    m_result = nResult;
    m_ended = true;
    QtQueueRules::Instance().DropClose(this);
    if (m_running)
        hide();
    if (m_loop != nullptr)
        m_loop->exit(nResult);
}

void QtDialogWindow::BlockInput(bool bBlock) { m_blockCount += bBlock ? 1 : -1; }

void QtDialogWindow::keyPressEvent(QKeyEvent* event) {
    if (!HandleDialogKey(event))
        QWidget::keyPressEvent(event);  // not QDialog's: Esc and Enter are handled above
}

// The dialog manager's keys; false for keys it leaves alone.
bool QtDialogWindow::HandleDialogKey(const QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && NoModifiers(event))
        PressDefaultButton();
    else if (key == Qt::Key_Escape && NoModifiers(event))
        Send(WM_COMMAND, MakeCommandWParam(IDCANCEL, BN_CLICKED), 0);
    else if (key == Qt::Key_F1 && NoModifiers(event))
        RequestHelp();
    else if (key == Qt::Key_F4 && event->modifiers() == Qt::AltModifier)
        Send(WM_SYSCOMMAND, SC_CLOSE, 0);
    else if (IsSystemMenuKey(event))
        OpenSystemMenu(mapToGlobal(QPoint(0, 0)));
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
bool QtDialogWindow::PressPlainMnemonic(const QKeyEvent* event) {
    if (!NoModifiers(event) || qobject_cast<QAbstractButton*>(focusWidget()) == nullptr)
        return false;
    QString typed = event->text().toLower();
    if (typed.size() != 1 || !typed[0].isLetterOrNumber())
        return false;
    for (QWidget* control : findChildren<QWidget*>()) {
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
void QtDialogWindow::PressDefaultButton() {
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    QPushButton* button = focused != nullptr ? focused : m_defaultButton;
    if (button != nullptr && button->isEnabled())
        button->click();
}

// The help command goes to the main window, from which it is routed to the application.
void QtDialogWindow::RequestHelp() {
    CWinApp* app = AfxGetApp();
    CWnd* target = app != nullptr && app->m_pMainWnd != nullptr ? app->m_pMainWnd : m_pDialog;
    QtQueueRules::Handler handler;
    target->OnWndMsg(WM_COMMAND, MakeCommandWParam(ID_HELP, 0), 0, nullptr);
}

void QtDialogWindow::OpenSystemMenu(const QPoint& globalPos) {
    QAction* chosen = m_systemMenu.exec(globalPos);
    activateWindow();  // back from the menu, as the window manager would have it
    if (chosen != nullptr && IsRunning())
        Send(WM_SYSCOMMAND, static_cast<WPARAM>(chosen->data().toUInt()), 0);
}

void QtDialogWindow::closeEvent(QCloseEvent* event) {
    // The dialog decides for itself: SC_CLOSE ends in its IDCANCEL handler, or not at all.
    event->ignore();
    if (!IsRunning() || IsInputBlocked())
        return;
    if (!QtQueueRules::Instance().DeferClose(this))
        Send(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void QtDialogWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    m_painting = true;
    Send(WM_PAINT, 0, 0);
    m_painting = false;
    if (!m_drawn) {
        m_drawn = true;
        for (const PostedMessage& posted : m_waitingToBeDrawn)
            QtQueueRules::Instance().Post(this, posted.message, posted.wParam, posted.lParam);
        m_waitingToBeDrawn.clear();
        AfxKernel().PrepareBeep();  // off the start-up path, and ready before a user's first key
    }
}

void QtDialogWindow::Post(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_drawn)
        QtQueueRules::Instance().Post(this, message, wParam, lParam);
    else
        m_waitingToBeDrawn.push_back({message, wParam, lParam});
}

// A right click on the background (or on a static text, which lets clicks through) opens the
// system menu; on a button, the list or the edit box it does nothing.
void QtDialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    QWidget* under = childAt(event->pos());
    bool background = under == nullptr || qobject_cast<QLabel*>(under) != nullptr;
    if (event->reason() == QContextMenuEvent::Mouse && background && !IsInputBlocked())
        OpenSystemMenu(event->globalPos());
}

void QtDialogWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        QtWindowStateChanged(*this);
}

// The window's own keys (the system-menu keys, Alt+F4, F1) come before the focused control's;
// a mnemonic clicks its button at once, as the dialog manager does.
bool QtDialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsWindowKey(key) && HandleDialogKey(key))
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
    return QDialog::eventFilter(watched, event);
}

LRESULT QtDefWindowProc(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM) {
    // A dialog closes by the command of its Cancel button.
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE)
        pWnd->OnWndMsg(WM_COMMAND, MakeCommandWParam(IDCANCEL, BN_CLICKED), 0, nullptr);
    return 0;
}
