// CPaintDC on Win32: BeginPaint for the object's lifetime, EndPaint at its end.
#include "Win32Platform.h"

#include "CPaintDC.h"
#include "CWnd.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {
    auto* paint = new PAINTSTRUCT{};
    m_hDC = ::BeginPaint(pWnd->m_hWnd, paint);
    m_pNative = paint;
}

CPaintDC::~CPaintDC() {
    auto* paint = static_cast<PAINTSTRUCT*>(m_pNative);
    ::EndPaint(m_pWnd->m_hWnd, paint);
    delete paint;
}

BOOL CPaintDC::DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }
