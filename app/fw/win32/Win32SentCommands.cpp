// Win32SentCommands: commands sent by other programs during a handler, posted back for later.
//
// Why this shape: the waits of a spin look at the queue (Win32LivelyWait) so that the window
// stays painted and answers the system, and every look answers the messages that other threads
// and processes send. Posted input waits in the queue by itself; a sent command would run at
// once, inside the spin. Posting it back puts it in the queue with the rest. A sender cannot be
// held until the spin ends without holding the whole queue, painting and pings included.
#include "Win32SentCommands.h"

#include "Win32DefaultButton.h"

namespace Win32SentCommands {
namespace {
// The binding's state: how many of the program's handlers run, nested, and the buttons'
// own window procedure, which the watched buttons hand on to.
struct State {
    int handlerDepth = 0;
    WNDPROC buttonProcedure = nullptr;
};

State& TheState() {
    static State state;
    return state;
}

bool SentDuringHandler() { return TheState().handlerDepth > 0 && ::InSendMessage(); }

bool IsCommand(UINT message) { return message == WM_COMMAND || message == WM_SYSCOMMAND || message == WM_CLOSE; }

LRESULT CALLBACK WatchedButton(HWND hButton, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == BM_CLICK && SentDuringHandler()) {
        ::PostMessageA(hButton, message, wParam, lParam);
        return 0;
    }
    LRESULT result = ::CallWindowProcA(TheState().buttonProcedure, hButton, message, wParam, lParam);
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS)
        Win32DefaultButton::FollowFocus(hButton, message, wParam);
    return result;
}

BOOL CALLBACK WatchIfButton(HWND hChild, LPARAM) {
    char className[16] = {};
    ::GetClassNameA(hChild, className, sizeof className);
    if (lstrcmpiA(className, "Button") != 0)
        return TRUE;
    auto previous = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(hChild, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchedButton)));
    // Every button has the class's procedure; one that has another (subclassed) is left as it was.
    if (TheState().buttonProcedure == nullptr)
        TheState().buttonProcedure = previous;
    else if (previous != TheState().buttonProcedure)
        ::SetWindowLongPtrA(hChild, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    return TRUE;
}
}  // namespace

void BeginHandler() { ++TheState().handlerDepth; }

void EndHandler() { --TheState().handlerDepth; }

HandlerScope::HandlerScope() { BeginHandler(); }

HandlerScope::~HandlerScope() { EndHandler(); }

bool PostBackIfSentDuringHandler(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsCommand(message) || !SentDuringHandler())
        return false;
    ::PostMessageA(hDlg, message, wParam, lParam);
    ::SetWindowLongPtrA(hDlg, DWLP_MSGRESULT, 0);
    return true;
}

void WatchButtons(HWND hDlg) { ::EnumChildWindows(hDlg, &WatchIfButton, 0); }
}  // namespace Win32SentCommands
