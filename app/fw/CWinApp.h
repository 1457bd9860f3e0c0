// CWinApp: the application object. Shared here: the names taken from the executable's path,
// the main routine and the help command (CWinApp.cpp); each binding supplies the entry point,
// icons and the 3-D look (qt/CWinApp.cpp, win32/CWinApp.cpp).
#pragma once

#include "AppName.h"
#include "CString.h"
#include "MessageMap.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;  // frees the three name strings
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Heap strings (malloc'd), owned by the framework: read them, change them only through it.
    // The destructor frees them.
    LPCSTR m_pszAppName = nullptr;
    LPCSTR m_pszHelpFilePath = nullptr;
    LPCSTR m_pszProfileName = nullptr;
    CWnd* m_pMainWnd = nullptr;

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    // The framework's start-up work: the application name, help path and default profile
    // name, from the executable's path as the platform reports it.
    void InitNamesFromModulePath(LPCSTR lpszModulePath);
    // The framework's profile name becomes a heap copy of lpszProfileName (the old one freed).
    void SetProfileName(LPCSTR lpszProfileName);

    // Switches on the 3-D dialog look where the platform needs it; a no-op everywhere today.
    BOOL Enable3dControlsStatic();
    // The program's icon resource in the standard icon size (shared, never destroyed).
    HICON LoadIcon(UINT nIDResource) const;

    // ID_HELP: the help engine on the help file, with the context of the active dialog.
    void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    LPCSTR m_pszExplicitAppName;
};

// Sets up the binding's user-interface toolkit for this thread, once; the entry point calls it
// before AfxWinMain, and test programs before their first window.
void AfxInitToolkit();

// The framework's main routine: start-up names, InitInstance, then (InitInstance being false)
// ExitInstance. Returns the process's exit status. The bindings' entry points call it.
int AfxWinMain();
