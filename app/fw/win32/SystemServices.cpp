// CSystemServices on Win32: the kernel's own calls, and help as the program's page in the
// browser (Win32Help). Sleep and Beep keep the windows alive (Win32LivelyWait) but handle no input.
#include "Win32Platform.h"

#include "CWinApp.h"
#include "CWnd.h"
#include "SystemServices.h"
#include "Win32Help.h"
#include "Win32LivelyWait.h"

DWORD CSystemServices::GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer) {
    return ::GetCurrentDirectoryA(nBufferLength, lpBuffer);
}

DWORD CSystemServices::GetModuleFileNameA(LPSTR lpFilename, DWORD nSize) {
    return ::GetModuleFileNameA(nullptr, lpFilename, nSize);
}

DWORD CSystemServices::GetVersion() { return ::GetVersion(); }

// The pause of a spin step: what the step drew is on the screen as the pause begins, the window
// answers the system throughout, and clicks and keys wait, in order, for the modal loop.
void CSystemServices::Sleep(DWORD dwMilliseconds) {
    Win32LivelyWait::Until(Win32LivelyWait::Clock::now() + std::chrono::milliseconds(dwMilliseconds));
}

// The step's drawing goes to the screen before the tone, which holds the thread for its length.
// Where Beep returns at once without a tone (Wine 8.0, Debian 12, with no console), the step
// still lasts the tone's length, as everywhere else.
BOOL CSystemServices::Beep(DWORD dwFreq, DWORD dwDuration) {
    const auto start = Win32LivelyWait::Clock::now();
    Win32LivelyWait::ServeWindows();
    BOOL result = ::Beep(dwFreq, dwDuration);
    Win32LivelyWait::Until(start + std::chrono::milliseconds(dwDuration));
    return result;
}

// Windows' Beep needs nothing readied.
void CSystemServices::PrepareBeep() {}

// Windows 10 and 11 have no WinHelp viewer: the program's help page opens at the context's
// section. The page lies beside the executable, in the folder of the help file path; that folder
// is taken from the system in UTF-16, so that a name outside the code page is found too.
BOOL CSystemServices::WinHelpA(LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData) {
    if (lpszHelp == nullptr)
        return FALSE;
    CWinApp* app = AfxGetApp();
    HWND hMain = (app != nullptr && app->m_pMainWnd != nullptr) ? app->m_pMainWnd->m_hWnd : nullptr;
    return Win32Help::Open(hMain, Win32Help::ExecutableDirectory(), uCommand, dwData);
}
