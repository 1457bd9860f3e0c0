// CWnd on Qt: m_hWnd holds the QWidget; each window operation is the widget's counterpart.
#include "CWnd.h"

#include "CMenu.h"
#include "QtDialogWindow.h"
#include "QtIcons.h"
#include "QtListBox.h"
#include "QtWidgetText.h"

#include <QPainter>
#include <QWidget>

namespace {
QWidget* WidgetOf(HWND hWnd) { return reinterpret_cast<QWidget*>(hWnd); }

// The list box's view draws in its viewport; every other widget in itself.
QWidget* DrawingSurface(QWidget* widget) {
    QtListBox* list = QtListBox::FromWidget(widget);
    return list != nullptr ? list->viewport() : widget;
}
}  // namespace

void CWnd::SetWindowText(LPCSTR text) { QtSetWidgetText(WidgetOf(m_hWnd), text ? text : ""); }

void CWnd::GetWindowText(CString& text) const { text = CString(QtWidgetText(WidgetOf(m_hWnd))); }

int CWnd::GetWindowTextLength() const { return static_cast<int>(QtWidgetText(WidgetOf(m_hWnd)).size()); }

// Returns TRUE when the window was disabled before, as Windows does.
BOOL CWnd::EnableWindow(BOOL bEnable) {
    QWidget* widget = WidgetOf(m_hWnd);
    BOOL wasDisabled = !widget->isEnabled();
    widget->setEnabled(bEnable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    QWidget* widget = WidgetOf(m_hWnd);
    QtDialogWindow* window = QtDialogWindow::FromWidget(widget);
    return widget->isEnabled() && !(window != nullptr && window->IsInputBlocked());
}

void CWnd::SetFocus() { WidgetOf(m_hWnd)->setFocus(Qt::OtherFocusReason); }

BOOL CWnd::IsIconic() const { return WidgetOf(m_hWnd)->isMinimized(); }

void CWnd::GetClientRect(CRect* rect) const {
    QSize size = WidgetOf(m_hWnd)->size();
    *rect = {0, 0, size.width(), size.height()};
}

void CWnd::SetIcon(HICON hIcon, BOOL) {
    // Qt keeps one icon per window and picks the size it needs from it.
    if (hIcon != nullptr)
        QtSetWindowIcon(*WidgetOf(m_hWnd)->window(), *reinterpret_cast<const QIcon*>(hIcon));
}

void CWnd::SetRedraw(BOOL bRedraw) { DrawingSurface(WidgetOf(m_hWnd))->setUpdatesEnabled(bRedraw != FALSE); }

void CWnd::Invalidate(BOOL) { DrawingSurface(WidgetOf(m_hWnd))->update(); }

void CWnd::UpdateWindow() {
    QWidget* surface = DrawingSurface(WidgetOf(m_hWnd));
    if (surface->isVisible())
        surface->repaint();
}

// WM_ICONERASEBKGND, with the paint context's painter as the device: fills the background.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM) {
    auto* painter = reinterpret_cast<QPainter*>(wParam);
    if (message != WM_ICONERASEBKGND || painter == nullptr)
        return 0;
    QWidget* widget = WidgetOf(m_hWnd);
    painter->fillRect(widget->rect(), widget->palette().window());
    return 1;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    QtDialogWindow* window = QtDialogWindow::FromWidget(WidgetOf(m_hWnd));
    if (window == nullptr)
        return FALSE;
    window->Post(message, wParam, lParam);
    return TRUE;
}

// Like the framework's temporary objects, the returned menu is valid until the next call.
CMenu* CWnd::GetSystemMenu(BOOL bRevert) {
    static CMenu systemMenu;
    QtDialogWindow* window = QtDialogWindow::FromWidget(WidgetOf(m_hWnd));
    if (window == nullptr)
        return nullptr;
    if (bRevert) {
        window->ResetSystemMenu();
        return nullptr;
    }
    systemMenu.m_hMenu = reinterpret_cast<HMENU>(window->SystemMenu());
    return &systemMenu;
}

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr)
        return FALSE;
    delete WidgetOf(m_hWnd);
    m_hWnd = nullptr;
    return TRUE;
}

HWND CWnd::GetDlgItemHandle(int nID) const {
    QtDialogWindow* window = QtDialogWindow::FromWidget(WidgetOf(m_hWnd));
    return window != nullptr ? reinterpret_cast<HWND>(window->Control(nID)) : nullptr;
}

LRESULT CWnd::Default() { return QtDefWindowProc(this, m_currentMsg.message, m_currentMsg.wParam, m_currentMsg.lParam); }
