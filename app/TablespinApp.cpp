// CTablespinApp: start-up of Tablespin.
#include "TablespinApp.h"

#include "Globals.h"
#include "fw/SystemServices.h"
#include "BaseTypes.h"
#include "ui/TablespinDlg.h"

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

// The list file is named after the executable and lies in the current directory. A current
// directory that cannot be read or does not fit the buffer is named "." rather than left empty,
// which would put the list file in the root directory.
void CTablespinApp::SetListFilePath() {
    char directory[1024] = {};
    DWORD length = AfxSystem().GetCurrentDirectoryA(sizeof directory, directory);
    if (length == 0 || length >= sizeof directory)
        std::strcpy(directory, ".");
    g_strIniPath.Format("%s%c%s.ini", directory, kPathSeparator, AfxGetAppName());
    SetProfileName(g_strIniPath);
}
