// CWinApp: the parts shared by both bindings — the names taken from the executable's path,
// the main routine and the help command.
#include "CWinApp.h"

#include "AppName.h"
#include "CDialog.h"
#include "SystemServices.h"
#include "MessageBoxService.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
CWinApp* g_pCurrentApp = nullptr;
// The longest path Windows has (32,767 UTF-16 units), in UTF-8 bytes.
constexpr std::size_t kLongestModulePath = 32768 * 3;

// Puts a heap copy of text in place of the kept string, which is released (after the copy, so
// that text may be the kept string itself).
void ReplaceKept(LPCSTR& kept, LPCSTR text) {
    LPCSTR copy = ::strdup(text);
    std::free(const_cast<char*>(kept));
    kept = copy;
}
}  // namespace

CWinApp* AfxGetApp() { return g_pCurrentApp; }

LPCSTR AfxGetAppName() { return g_pCurrentApp ? g_pCurrentApp->m_pszAppName : nullptr; }

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCSTR lpszAppName) : m_pszExplicitAppName(lpszAppName) { g_pCurrentApp = this; }

CWinApp::~CWinApp() {
    std::free(const_cast<char*>(m_pszAppName));
    std::free(const_cast<char*>(m_pszHelpFilePath));
    std::free(const_cast<char*>(m_pszProfileName));
    if (g_pCurrentApp == this)
        g_pCurrentApp = nullptr;
}

BOOL CWinApp::InitInstance() { return FALSE; }

int CWinApp::ExitInstance() { return 0; }

void CWinApp::InitNamesFromModulePath(LPCSTR lpszModulePath) {
    CString baseName = AfxAppNameFromModulePath(lpszModulePath);
    ReplaceKept(m_pszAppName, m_pszExplicitAppName ? m_pszExplicitAppName : static_cast<LPCSTR>(baseName));
    ReplaceKept(m_pszHelpFilePath, AfxHelpPathFromModulePath(lpszModulePath));
    SetProfileName(baseName + ".INI");
}

void CWinApp::SetProfileName(LPCSTR lpszProfileName) { ReplaceKept(m_pszProfileName, lpszProfileName); }

void CWinApp::OnHelp() {
    CDialog* active = CDialog::GetActiveDialog();
    if (active == nullptr)
        return;
    ULONG_PTR context = HID_BASE_RESOURCE + active->GetTemplateId();
    if (!AfxSystem().WinHelpA(m_pszHelpFilePath, HELP_CONTEXT, context))
        AfxMessageBoxService().Show(active, "Failed to launch help.", m_pszAppName, MB_OK | MB_ICONWARNING);
}

int AfxWinMain() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    // A path that fills the buffer may have been cut: it is asked for again in a larger one, so
    // that an executable in a folder past MAX_PATH has its name too.
    std::vector<char> modulePath(260);
    while (AfxSystem().GetModuleFileNameA(modulePath.data(), static_cast<DWORD>(modulePath.size())) + 1 >=
               modulePath.size() &&
           modulePath.size() < kLongestModulePath)
        modulePath.assign(modulePath.size() * 2, '\0');
    app->InitNamesFromModulePath(modulePath.data());
    // This framework runs no message loop of its own: every window is a modal dialog.
    app->InitInstance();
    return app->ExitInstance();
}
