// Win32DefaultButton: a focused push button is the default one; when the focus leaves the push
// buttons, the dialog's default (DM_GETDEFID) is again.
#include "Win32DefaultButton.h"

namespace Win32DefaultButton {
namespace {
bool IsPushButton(HWND hWnd) {
    if (hWnd == nullptr)
        return false;
    auto code = static_cast<UINT>(::SendMessageA(hWnd, WM_GETDLGCODE, 0, 0));
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

void SetPushStyle(HWND hButton, bool isDefault) {
    bool now = (::SendMessageA(hButton, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0;
    if (now != isDefault)
        ::SendMessageA(hButton, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

// The one push button of the dialog that shows itself as the default.
void MakeDefault(HWND hDlg, HWND hDefault) {
    for (HWND child = ::GetWindow(hDlg, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        if (IsPushButton(child))
            SetPushStyle(child, child == hDefault);
}

HWND DialogDefault(HWND hDlg) {
    auto defId = static_cast<DWORD>(::SendMessageA(hDlg, DM_GETDEFID, 0, 0));
    return HIWORD(defId) == DC_HASDEFID ? ::GetDlgItem(hDlg, LOWORD(defId)) : nullptr;
}
}  // namespace

void FollowFocus(HWND hButton, UINT message, WPARAM wParam) {
    HWND hDlg = ::GetParent(hButton);
    if (hDlg == nullptr || !IsPushButton(hButton))
        return;
    if (message == WM_SETFOCUS)
        MakeDefault(hDlg, hButton);
    else if (message == WM_KILLFOCUS && !IsPushButton(reinterpret_cast<HWND>(wParam)))
        MakeDefault(hDlg, DialogDefault(hDlg));
}
}  // namespace Win32DefaultButton
