// CTablespinApp: start-up of Tablespin.
#include "TablespinApp.h"

#include "DialogTemplates.h"
#include "fw/ProgramIcon.h"
#include "Globals.h"
#include "resource.h"
#include "fw/SystemServices.h"
#include "BaseTypes.h"
#include "ui/TablespinDlg.h"

#include <vector>

BEGIN_MESSAGE_MAP(CTablespinApp, CWinApp)
    ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

CTablespinApp::CTablespinApp() {
    AfxSetDialogTemplates(FindDialogTemplate);
    AfxSetProgramIcon(IDR_MAINFRAME);
}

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

// The list file is named after the executable and lies in the current directory, however long
// its path. A current directory that cannot be had, or named (on Windows one whose name no UTF-8
// can hold), is named "." rather than left out, which would put the list file in the root
// directory: the system then finds the file in that directory itself.
void CTablespinApp::SetListFilePath() {
    std::vector<char> directory(1024);
    DWORD length = AfxSystem().GetCurrentDirectoryA(static_cast<DWORD>(directory.size()), directory.data());
    if (length >= directory.size()) {
        directory.assign(length + 1, '\0');
        length = AfxSystem().GetCurrentDirectoryA(static_cast<DWORD>(directory.size()), directory.data());
    }
    if (length == 0 || length >= directory.size())
        directory.assign({'.', '\0'});
    g_strIniPath.Format("%s%c%s.ini", directory.data(), kPathSeparator, AfxGetAppName());
    SetProfileName(g_strIniPath);
}
