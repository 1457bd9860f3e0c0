// Win32DialogProcedure: message handling shared by every dialog of the Win32 binding.
#include "Win32DialogProcedure.h"

#include "CDialog.h"
#include "DialogTemplate.h"
#include "Win32Accessibility.h"
#include "Win32CheckList.h"
#include "Win32DefaultButton.h"
#include "Win32DialogFit.h"
#include "Win32SentCommands.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// A dialog shown before its own initialisation, until that has run.
struct PendingInit {
    HWND hDlg;
    HWND defaultFocus;  // the control the dialog manager gave the focus
    bool placeOnShow;   // centred by the show, at place
    POINT place;
};
std::vector<PendingInit> g_pendingInits;
bool g_measureNextDialog = false;

std::vector<PendingInit>::iterator FindPendingInit(HWND hDlg) {
    return std::find_if(g_pendingInits.begin(), g_pendingInits.end(),
                        [hDlg](const PendingInit& init) { return init.hDlg == hDlg; });
}
}  // namespace

void Win32DialogProcedure::MeasureNextDialog(bool measure) { g_measureNextDialog = measure; }

// WM_INITDIALOG is not a dialog's first message: until it arrives DWLP_USER is still zero, so
// earlier ones such as WM_SETFONT give nullptr. Dispatch takes a reference, so the caller has to
// test the pointer first.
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
    case WM_INITDIALOG: return InitDialog(dialog, hDlg, reinterpret_cast<HWND>(wParam));
    case kInitMessage: return FinishInit(dialog, hDlg);
    case WM_HELP: return Help(dialog);
    case WM_GETOBJECT:
        FinishInit(dialog, hDlg);  // what a client reads is what the dialog is
        Win32Accessibility::OnClientAsks();
        return FALSE;  // the system's own answer, with the properties in place
    case WM_DESTROY:
        ForgetPendingInit(hDlg);
        Win32Accessibility::Forget(hDlg);
        return ThroughMessageMaps(dialog, hDlg, message, wParam, lParam);
    case WM_WINDOWPOSCHANGING:
        PlaceOnShow(hDlg, *reinterpret_cast<WINDOWPOS*>(lParam));
        return ThroughMessageMaps(dialog, hDlg, message, wParam, lParam);
    case WM_NCDESTROY: dialog.m_hWnd = nullptr; return FALSE;
    default: return ThroughMessageMaps(dialog, hDlg, message, wParam, lParam);
    }
}

INT_PTR Win32DialogProcedure::InitDialog(CDialog& dialog, HWND hDlg, HWND defaultFocus) {
    dialog.m_hWnd = hDlg;
    const bool measure = std::exchange(g_measureNextDialog, false);
    if (measure && !Win32DialogFit::Fits(hDlg)) {
        ::EndDialog(hDlg, kTooBig);  // destroyed before it is shown, and before OnInitDialog
        return FALSE;
    }
    const DialogTemplate* source = AfxFindDialogTemplate(dialog.GetTemplateId());
    if (source != nullptr) {
        PrepareCheckLists(hDlg, *source);
        Win32Accessibility::Describe(hDlg, *source);
        if (source->style & WS_VISIBLE)
            return InitAfterShow(dialog, hDlg, defaultFocus);
    }
    Win32SentCommands::WatchButtons(hDlg);
    BOOL setDefaultFocus = dialog.OnInitDialog();
    CenterAutomatically(dialog, hDlg);
    ::PostMessageA(hDlg, kShownMessage, 0, 0);
    return setDefaultFocus;
}

// The dialog manager shows such a dialog as WM_INITDIALOG returns, with the focus on its first
// tab stop. Its own initialisation (OnInitDialog: the data exchange, the icons, the program's
// reads) then comes as the first posted message: on screen sooner, yet before any input the
// user types and before the first WM_PAINT, which the queue hands out only after posted
// messages, so that no one sees or acts on the dialog without it. What the show itself draws is
// set before it: the place (given with the show itself) and the icon (given as the window is
// made, Win32ProgramIcon); the buttons are watched from the initialisation on. Commands that
// other programs send meanwhile wait for it, as they wait for a handler (Win32SentCommands); a
// screen reader's first question (WM_GETOBJECT) runs it at once, so that the reader hears the
// dialog as it is to be; other questions are answered as they come.
INT_PTR Win32DialogProcedure::InitAfterShow(CDialog& dialog, HWND hDlg, HWND defaultFocus) {
    PendingInit pending = {hDlg, defaultFocus, false, {}};
    pending.placeOnShow = CentredPlace(dialog, hDlg, pending.place);
    g_pendingInits.push_back(pending);
    Win32SentCommands::BeginHandler();
    ::PostMessageA(hDlg, kInitMessage, 0, 0);
    return TRUE;
}

INT_PTR Win32DialogProcedure::FinishInit(CDialog& dialog, HWND hDlg) {
    auto pending = FindPendingInit(hDlg);
    if (pending == g_pendingInits.end())
        return TRUE;
    HWND defaultFocus = pending->defaultFocus;
    if (pending->placeOnShow)  // not shown by the dialog manager after all
        ::SetWindowPos(hDlg, nullptr, pending->place.x, pending->place.y, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ForgetPendingInit(hDlg);
    // Watched from here on; the focus the show gave is followed as if it came now.
    Win32SentCommands::WatchButtons(hDlg);
    Win32DefaultButton::FollowFocus(::GetFocus(), WM_SETFOCUS, 0);
    // TRUE asks for the focus on the first tab stop, where the show put it.
    if (dialog.OnInitDialog() && defaultFocus != nullptr && ::GetFocus() != defaultFocus)
        ::SendMessageW(hDlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(defaultFocus), TRUE);
    ::PostMessageA(hDlg, kShownMessage, 0, 0);
    return TRUE;
}

void Win32DialogProcedure::ForgetPendingInit(HWND hDlg) {
    auto pending = FindPendingInit(hDlg);
    if (pending == g_pendingInits.end())
        return;
    g_pendingInits.erase(pending);
    Win32SentCommands::EndHandler();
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
        // The high bit means the key is down. F1 with a modifier is swallowed: TRUE ends the
        // message and no help opens.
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
    // TRUE makes DefDlgProc return DWLP_MSGRESULT. That slot is written only after the handler has
    // run, because messages handled in the meantime may have used it too.
    return TRUE;
}

void Win32DialogProcedure::ShowIfHidden(HWND hDlg) {
    // A visible dialog is left alone, as SW_SHOWNORMAL would restore one that is maximised.
    if (!::IsWindowVisible(hDlg))
        ::ShowWindow(hDlg, SW_SHOWNORMAL);
}

void Win32DialogProcedure::CenterAutomatically(CDialog& dialog, HWND hDlg) {
    POINT place = {};
    if (CentredPlace(dialog, hDlg, place))
        ::SetWindowPos(hDlg, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Win32DialogProcedure::CentredPlace(CDialog& dialog, HWND hDlg, POINT& place) {
    const DialogTemplate* source = AfxFindDialogTemplate(dialog.GetTemplateId());
    if (source == nullptr || source->x != 0 || source->y != 0)
        return false;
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
    place.x = std::max(work.left, std::min(left, work.right - width));
    place.y = std::max(work.top, std::min(top, work.bottom - height));
    return true;
}

// The dialog manager's show of a dialog still to be placed moves it there too: one step, rather
// than a move of the hidden window before it.
void Win32DialogProcedure::PlaceOnShow(HWND hDlg, WINDOWPOS& position) {
    auto pending = FindPendingInit(hDlg);
    if (pending == g_pendingInits.end() || !pending->placeOnShow || !(position.flags & SWP_SHOWWINDOW))
        return;
    pending->placeOnShow = false;
    position.x = pending->place.x;
    position.y = pending->place.y;
    position.flags &= ~SWP_NOMOVE;
}
