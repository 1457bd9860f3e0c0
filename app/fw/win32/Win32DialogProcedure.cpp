// Win32DialogProcedure: message handling shared by every dialog of the Win32 binding.
#include "Win32DialogProcedure.h"

#include "CDialog.h"
#include "DialogTemplate.h"
#include "Win32Accessibility.h"
#include "Win32CheckList.h"
#include "Win32SentCommands.h"

#include <algorithm>

CDialog* Win32DialogProcedure::DialogOf(HWND hDlg, UINT message, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        ::SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
        return reinterpret_cast<CDialog*>(lParam);
    }
    return reinterpret_cast<CDialog*>(::GetWindowLongPtrA(hDlg, DWLP_USER));
}

// A command another program sends while a handler runs waits for it (Win32SentCommands).
INT_PTR Win32DialogProcedure::Dispatch(CDialog& dialog, HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    if (Win32SentCommands::PostBackIfSentDuringHandler(hDlg, message, wParam, lParam))
        return TRUE;
    Win32SentCommands::HandlerScope handler;
    switch (message) {
    case WM_INITDIALOG: return InitDialog(dialog, hDlg);
    case WM_HELP: return Help(dialog);
    case WM_GETOBJECT:
        Win32Accessibility::OnClientAsks();
        return FALSE;  // the system's own answer, with the properties in place
    case WM_DESTROY:
        Win32Accessibility::Forget(hDlg);
        return ThroughMessageMaps(dialog, hDlg, message, wParam, lParam);
    case WM_NCDESTROY: dialog.m_hWnd = nullptr; return FALSE;
    default: return ThroughMessageMaps(dialog, hDlg, message, wParam, lParam);
    }
}

INT_PTR Win32DialogProcedure::InitDialog(CDialog& dialog, HWND hDlg) {
    dialog.m_hWnd = hDlg;
    Win32SentCommands::WatchButtons(hDlg);
    if (const DialogTemplate* source = AfxFindDialogTemplate(dialog.GetTemplateId())) {
        PrepareCheckLists(hDlg, *source);
        Win32Accessibility::Describe(hDlg, *source);
    }
    BOOL setDefaultFocus = dialog.OnInitDialog();
    CenterAutomatically(dialog, hDlg);
    ::PostMessageA(hDlg, kShownMessage, 0, 0);
    return setDefaultFocus;
}

void Win32DialogProcedure::PrepareCheckLists(HWND hDlg, const DialogTemplate& source) {
    for (int i = 0; i < source.controlCount; ++i) {
        if (source.controls[i].kind == ControlKind::CheckList)
            Win32CheckList::Prepare(::GetDlgItem(hDlg, source.controls[i].id));
    }
}

// F1 without Shift, Ctrl or Alt: the help command goes to the main window, from which it is
// routed on to the application.
INT_PTR Win32DialogProcedure::Help(CDialog& dialog) {
    for (int modifier : {VK_SHIFT, VK_CONTROL, VK_MENU}) {
        if (::GetKeyState(modifier) & 0x8000)
            return TRUE;
    }
    CWnd* target = dialog.GetHelpCommandTarget();
    ::SendMessageA(target->m_hWnd, WM_COMMAND, MakeCommandWParam(ID_HELP, 0), 0);
    return TRUE;
}

INT_PTR Win32DialogProcedure::ThroughMessageMaps(CDialog& dialog, HWND hDlg, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
    LRESULT result = 0;
    if (!dialog.OnWndMsg(message, wParam, lParam, &result))
        return FALSE;  // DefDlgProc's own handling
    // The few messages whose answer is the dialog procedure's own return value.
    if (message == WM_QUERYDRAGICON || message == WM_COMPAREITEM || message == WM_VKEYTOITEM ||
        message == WM_CHARTOITEM || (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC))
        return static_cast<INT_PTR>(result);
    ::SetWindowLongPtrA(hDlg, DWLP_MSGRESULT, result);
    return TRUE;
}

void Win32DialogProcedure::ShowIfHidden(HWND hDlg) {
    if (!::IsWindowVisible(hDlg))
        ::ShowWindow(hDlg, SW_SHOWNORMAL);
}

void Win32DialogProcedure::CenterAutomatically(CDialog& dialog, HWND hDlg) {
    const DialogTemplate* source = AfxFindDialogTemplate(dialog.GetTemplateId());
    if (source == nullptr || source->x != 0 || source->y != 0)
        return;
    RECT window = {};
    ::GetWindowRect(hDlg, &window);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoA(::MonitorFromWindow(hDlg, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    RECT around = work;
    HWND owner = ::GetWindow(hDlg, GW_OWNER);
    if (owner != nullptr && ::IsWindowVisible(owner) && !::IsIconic(owner))
        ::GetWindowRect(owner, &around);
    LONG width = window.right - window.left;
    LONG height = window.bottom - window.top;
    LONG left = (around.left + around.right - width) / 2;
    LONG top = (around.top + around.bottom - height) / 2;
    left = std::max(work.left, std::min(left, work.right - width));
    top = std::max(work.top, std::min(top, work.bottom - height));
    ::SetWindowPos(hDlg, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
