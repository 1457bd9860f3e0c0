// Win32ProgramIcon: the program's icons, and a thread's window-creation hook that gives them.
#include "Win32ProgramIcon.h"

#include "CWinApp.h"
#include "ProgramIcon.h"

namespace Win32ProgramIcon {
namespace {
HHOOK g_creationHook = nullptr;

bool IsDialogClass(LPCWSTR className) {
    return IS_INTRESOURCE(className) &&
           reinterpret_cast<ULONG_PTR>(className) == reinterpret_cast<ULONG_PTR>(WC_DIALOG);
}

void StopWatching() {
    if (g_creationHook != nullptr)
        ::UnhookWindowsHookEx(g_creationHook);
    g_creationHook = nullptr;
}

// The small one first: given the large one alone, the system would make a small picture of its
// own by scaling it down.
void Give(HWND hWnd) {
    ::SendMessageW(hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Small()));
    ::SendMessageW(hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Large()));
}

// Called as each window of the thread is about to be made, before it has a place on screen.
LRESULT CALLBACK OnCreation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && IsDialogClass(reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs->lpszClass)) {
        StopWatching();
        Give(reinterpret_cast<HWND>(wParam));
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
}  // namespace

HICON Large() {
    CWinApp* app = AfxGetApp();
    return app != nullptr && AfxGetProgramIcon() != 0 ? app->LoadIcon(AfxGetProgramIcon()) : nullptr;
}

HICON Small() {
    static HICON s_small = nullptr;
    if (s_small == nullptr && AfxGetProgramIcon() != 0)
        s_small = static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(AfxGetProgramIcon()),
                                                  IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
                                                  ::GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    return s_small;
}

AtCreation::AtCreation(bool active) {
    if (active && g_creationHook == nullptr && Large() != nullptr)
        g_creationHook = ::SetWindowsHookExW(WH_CBT, &OnCreation, nullptr, ::GetCurrentThreadId());
}

AtCreation::~AtCreation() { StopWatching(); }
}  // namespace Win32ProgramIcon
