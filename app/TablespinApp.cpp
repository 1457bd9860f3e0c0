// CTablespinApp: start-up of Tablespin.
#include "TablespinApp.h"

#include "Globals.h"
#include "fw/KernelServices.h"
#include "ui/TablespinDlg.h"

#include <cstdlib>
#include <cstring>

BEGIN_MESSAGE_MAP(CTablespinApp, CWinApp)
    ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

BOOL CTablespinApp::InitInstance() {
    Enable3dControlsStatic();
    SetListFilePath();

    CTablespinDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    // No message loop of our own: the application ends with the dialog.
    return FALSE;
}

// The list file is named after the executable and lies in the current directory.
void CTablespinApp::SetListFilePath() {
    std::free(const_cast<char*>(m_pszProfileName));
    char directory[1024] = {};
    AfxKernel().GetCurrentDirectoryA(sizeof directory, directory);
    g_strIniPath.Format("%s%c%s.ini", directory, kPathSeparator, AfxGetAppName());
    m_pszProfileName = ::strdup(g_strIniPath);
}
