// QtDialogWindow: clicks and close requests to messages, the system-menu stand-in and the modal loop.
#include "QtDialogWindow.h"

#include "CDialog.h"
#include "DialogTemplate.h"
#include "SystemServices.h"
#include "QtDialogBuilder.h"
#include "QtIcons.h"
#include "QtKeyHold.h"
#include "QtQueueRules.h"
#include "QtTypeAhead.h"
#include "QtSystemMenu.h"
#include "QtWidgetText.h"
#include "QtWindowState.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QEventLoop>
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

}  // namespace

QtDialogWindow::QtDialogWindow(CDialog* pDialog, const DialogTemplate& dialogTemplate, QWidget* owner)
    : QDialog(owner, WindowFlagsFor(dialogTemplate)),
      m_pDialog(pDialog),
      m_owner(owner ? FromWidget(owner->window()) : nullptr),
      m_systemMenu(this),
      m_keys(*this) {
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
    // Keys typed while the window waits for the keyboard (About chosen from the menu, then Esc at
    // once) are its own, not the window's behind it.
    QtTypeAhead typeAhead(*this);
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
    if (!m_keys.Handle(event))
        QWidget::keyPressEvent(event);  // not QDialog's: Esc and Enter are handled above
}

void QtDialogWindow::OpenSystemMenu(const QPoint& globalPos, bool fromKeyboard) {
    QtKeyHold keysAfterTheMenu(m_systemMenu);
    QAction* chosen = QtRunSystemMenu(m_systemMenu, globalPos, fromKeyboard);
    activateWindow();  // back from the menu, as the window manager would have it
    // The keys the window system has already sent are held now, while no window blocks the menu's:
    // once the command's window is up, those sent to the menu's would be dropped.
    QCoreApplication::processEvents();
    keysAfterTheMenu.Release();  // posted: handled once the command's window (About) is up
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
        AfxSystem().PrepareBeep();  // off the start-up path, and ready before a user's first key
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
        OpenSystemMenu(event->globalPos(), false);
}

void QtDialogWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        QtWindowStateChanged(*this);
}

// The window's own keys come before the focused control's (QtDialogKeys). A button's delayed
// click (an assistive tool's press action: the button's only timer) that comes due during a wait
// is held back, and the button no longer shows itself held down: its timer comes again and clicks
// once the wait is over, so neither the box's check state nor its state word changes under it.
bool QtDialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (m_keys.FilterControlEvent(watched, event))
        return true;
    if (event->type() == QEvent::Timer && QtQueueRules::Instance().IsHoldingBack()) {
        if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
            button->setDown(false);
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
