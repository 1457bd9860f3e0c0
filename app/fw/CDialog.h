// CDialog: a modal dialog built from one of the program's dialog templates.
// Shared here: data exchange, the stack of running dialogs and the IDOK/IDCANCEL map
// (CDialog.cpp); each binding implements DoModal, EndDialog and GotoDlgCtrl.
#pragma once

#include "CWnd.h"

class CDataExchange;

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override = default;

    // Creates the window from the template, calls OnInitDialog, shows the window and runs
    // its modal loop until EndDialog; destroys the window and returns the end code,
    // or -1 when the window could not be made. A binding may show the window first, when
    // OnInitDialog still runs before any input and before the window's first paint.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);
    // WM_NEXTDLGCTL: the focus to a control of this dialog, as Tab would move it there: an edit
    // box's text is selected, and a push button that takes the focus becomes the default one.
    void GotoDlgCtrl(CWnd* pWndCtrl);

    // Runs DoDataExchange towards the controls (FALSE) or from them (TRUE).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual BOOL OnInitDialog();
    // Commands the dialog's maps do not take go on to the application (ID_HELP).
    BOOL OnCmdMsg(UINT nID, int nCode) override;

    UINT GetTemplateId() const { return m_nIDTemplate; }
    CWnd* GetParentWnd() const { return m_pParentWnd; }
    // The window a modal run of this dialog belongs to: its parent, else the application's
    // main window when that is another dialog whose window is open (as for the About box);
    // nullptr when there is none.
    CWnd* GetModalOwner() const;
    // Where F1 in this dialog sends the help command: the application's main window while its
    // window is open, from which the command is routed on to the application; else this dialog.
    CWnd* GetHelpCommandTarget();

    // The innermost dialog whose modal run is going on, or nullptr: the one with the focus,
    // since a nested modal run disables the dialogs below it.
    static CDialog* GetActiveDialog();

    // Test seam: called from inside each dialog's modal loop once its window is shown.
    using ShownHook = void (*)(CDialog* pDialog);
    static void SetShownHook(ShownHook hook);

protected:
    // The binding calls this from inside the modal loop, once the window is shown.
    void NotifyShown();

    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();

    // Kept by DoModal around its run.
    void PushRunning();
    void PopRunning();

    DECLARE_MESSAGE_MAP()

private:
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    CDialog* m_pOuterRunning = nullptr;
};
