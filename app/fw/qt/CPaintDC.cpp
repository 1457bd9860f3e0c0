// CPaintDC on Qt: a QPainter on the window, open while its WM_PAINT is handled.
#include "CPaintDC.h"

#include "CWnd.h"
#include "QtDialogWindow.h"

#include <QIcon>
#include <QPainter>

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {
    QtDialogWindow* window = QtDialogWindow::FromWidget(reinterpret_cast<QWidget*>(pWnd->m_hWnd));
    // Qt paints a widget only from its paint event; elsewhere the context draws nothing.
    if (window == nullptr || !window->IsPainting())
        return;
    auto* painter = new QPainter(window);
    m_pNative = painter;
    m_hDC = reinterpret_cast<HDC>(painter);
}

CPaintDC::~CPaintDC() { delete static_cast<QPainter*>(m_pNative); }

BOOL CPaintDC::DrawIcon(int x, int y, HICON hIcon) {
    auto* painter = static_cast<QPainter*>(m_pNative);
    if (painter == nullptr || hIcon == nullptr)
        return FALSE;
    painter->drawPixmap(x, y, reinterpret_cast<const QIcon*>(hIcon)->pixmap(32, 32));
    return TRUE;
}
