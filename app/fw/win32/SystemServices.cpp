// CSystemServices on Win32: the kernel's own calls, and help as the program's page in the
// browser (Win32Help). Paths are the system's UTF-16, as UTF-8 (Win32PathText.h): never through
// the ANSI code page. Sleep and Beep keep the windows alive (Win32LivelyWait) but handle no input.
#include "Win32Platform.h"

#include "CWinApp.h"
#include "CopyOut.h"
#include "CWnd.h"
#include "SystemServices.h"
#include "Win32Help.h"
#include "Win32LivelyWait.h"
#include "Win32PathText.h"

#include <algorithm>
#include <string>

namespace {
// The current directory as the system names it, however long; false when it cannot be had.
bool CurrentDirectory(std::wstring& wide) {
    for (DWORD size = MAX_PATH;;) {
        wide.assign(size, L'\0');
        DWORD length = ::GetCurrentDirectoryW(size, wide.data());
        if (length == 0)
            return false;
        if (length < size) {
            wide.resize(length);
            return true;
        }
        size = length;  // the size it needs, its NUL counted
    }
}

// The executable's full path, however long.
bool ModulePath(std::wstring& wide) {
    for (DWORD size = MAX_PATH; size <= 32768 * 2; size *= 2) {
        wide.assign(size, L'\0');
        DWORD length = ::GetModuleFileNameW(nullptr, wide.data(), size);
        if (length == 0)
            return false;
        if (length < size) {
            wide.resize(length);
            return true;
        }
    }
    return false;
}
}  // namespace

// A directory whose name no UTF-8 can hold gives 0, as a failure of the system does.
DWORD CSystemServices::GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer) {
    std::wstring wide;
    std::string directory;
    if (!CurrentDirectory(wide))
        return 0;
    if (!Win32Utf8FromWide(wide.data(), wide.size(), directory)) {
        ::SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    return CopyOut(directory, lpBuffer, nBufferLength);
}

DWORD CSystemServices::GetModuleFileNameA(LPSTR lpFilename, DWORD nSize) {
    std::wstring wide;
    std::string path;
    if (lpFilename == nullptr || nSize == 0 || !ModulePath(wide) || !Win32Utf8FromWide(wide.data(), wide.size(), path))
        return 0;
    path.resize(std::min<std::size_t>(path.size(), nSize - 1));
    return CopyOut(path, lpFilename, nSize);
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
