// CTablespinApp: the application. Its start-up finds the list file and runs the main dialog.
#pragma once

#include "fw/CWinApp.h"

class CTablespinApp : public CWinApp {
public:
    // Hands the program's dialog templates and icon to the framework, before any window.
    CTablespinApp();
    ~CTablespinApp() override = default;

    // Sets g_strIniPath, runs the main dialog modally and returns FALSE, so that the
    // application ends when the dialog does.
    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()

private:
    void SetListFilePath();
};
