// Dialog data exchange: binds control members to controls and moves strings in and out of them.
#pragma once

#include "CString.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_pDlgWnd(pDlgWnd), m_bSaveAndValidate(bSaveAndValidate) {}

    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
};

// Attaches rControl to the dialog's control nIDC, once.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// The control's window text.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// A number in an edit box: towards the control, its decimal digits; from it, the number its
// text starts with, 0 for none (a number beyond INT_MAX reads as INT_MAX).
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
// A check box: BST_CHECKED or BST_UNCHECKED.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// A list box's selection: towards the control, selects the first entry that begins with
// value (without regard to case); from it, the selected entry's text or "".
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
