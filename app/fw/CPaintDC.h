// CPaintDC: the paint context of a WM_PAINT, open for the object's lifetime.
#pragma once

#include "Afx.h"

class CWnd;

class CPaintDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    BOOL DrawIcon(int x, int y, HICON hIcon);

private:
    CWnd* m_pWnd;
    HDC m_hDC = nullptr;
    void* m_pNative = nullptr;  // the binding's paint state
};
