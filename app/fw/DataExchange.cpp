// Dialog data exchange, shared by both bindings: works on temporary control objects
// attached to the dialog's controls.
#include "CDataExchange.h"

#include "CButton.h"
#include "CListBox.h"

#include <climits>

// These functions find a dialog control by its identifier: DDX_Control attaches a lasting object
// once, while the other two borrow the handle and copy from control to value when
// m_bSaveAndValidate is set, otherwise from value to control.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd == nullptr)
        rControl.Attach(pDX->m_pDlgWnd->GetDlgItemHandle(nIDC));
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    CWnd control;
    // A control that is not found leaves value as it was.
    if (!control.Attach(pDX->m_pDlgWnd->GetDlgItemHandle(nIDC)))
        return;
    if (pDX->m_bSaveAndValidate)
        control.GetWindowText(value);
    else
        control.SetWindowText(value);
    control.Detach();
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) {
    CListBox box;
    if (!box.Attach(pDX->m_pDlgWnd->GetDlgItemHandle(nIDC)))
        return;
    if (pDX->m_bSaveAndValidate) {
        int selected = box.GetCurSel();
        // No selection is saved as an empty string.
        if (selected == LB_ERR)
            value.Empty();
        else
            box.GetText(selected, value);
    } else {
        box.SelectString(-1, value);
    }
    box.Detach();
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    CString text;
    if (!pDX->m_bSaveAndValidate)
        text.Format("%d", value);
    DDX_Text(pDX, nIDC, text);
    if (!pDX->m_bSaveAndValidate)
        return;
    long long number = 0;
    for (LPCSTR p = text; *p >= '0' && *p <= '9' && number <= INT_MAX; ++p)
        number = number * 10 + (*p - '0');
    value = number > INT_MAX ? INT_MAX : static_cast<int>(number);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    CButton box;
    if (!box.Attach(pDX->m_pDlgWnd->GetDlgItemHandle(nIDC)))
        return;
    if (pDX->m_bSaveAndValidate)
        value = box.GetCheck();
    else
        box.SetCheck(value);
    box.Detach();
}
