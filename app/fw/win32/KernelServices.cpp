// CKernelServices on Win32: the kernel's own calls, and the help engine on the main window.
#include "Win32Platform.h"

#include "CWinApp.h"
#include "CWnd.h"
#include "KernelServices.h"

DWORD CKernelServices::GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer) {
    return ::GetCurrentDirectoryA(nBufferLength, lpBuffer);
}

DWORD CKernelServices::GetModuleFileNameA(LPSTR lpFilename, DWORD nSize) {
    return ::GetModuleFileNameA(nullptr, lpFilename, nSize);
}

DWORD CKernelServices::GetVersion() { return ::GetVersion(); }

// The system's controls draw as they change (LB_SETCURSEL draws at once): nothing is pending.
void AfxDrawPendingNow() {}

void CKernelServices::Sleep(DWORD dwMilliseconds) { ::Sleep(dwMilliseconds); }

BOOL CKernelServices::Beep(DWORD dwFreq, DWORD dwDuration) { return ::Beep(dwFreq, dwDuration); }

BOOL CKernelServices::WinHelpA(LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData) {
    CWinApp* app = AfxGetApp();
    HWND hMain = (app != nullptr && app->m_pMainWnd != nullptr) ? app->m_pMainWnd->m_hWnd : nullptr;
    return ::WinHelpA(hMain, lpszHelp, uCommand, dwData);
}
