// CDialog: the parts shared by both bindings — data exchange, OK and Cancel, the running stack.
#include "CDialog.h"

#include "CDataExchange.h"
#include "CWinApp.h"

namespace {
// Top of a stack linked through the dialogs themselves: each running dialog's m_pOuterRunning
// points to the one below it. Null while no dialog runs.
CDialog* g_pInnermostRunning = nullptr;
CDialog::ShownHook g_shownHook = nullptr;
}

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, CDialog::OnOK)
    ON_COMMAND(IDCANCEL, CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    // The exchange object lives only for this call, so an override of DoDataExchange must not keep
    // the pointer.
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    // The members are filled before the dialog is ended, while the controls can still be read;
    // OnCancel skips this, so the members keep their earlier values.
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCmdMsg(UINT nID, int nCode) {
    if (CWnd::OnCmdMsg(nID, nCode))
        return TRUE;
    // Commands the dialog does not handle (ID_HELP) go on to the application.
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(nID, nCode);
}

namespace {
// The application's main window while its window is open, else nullptr.
CWnd* OpenMainWindow() {
    CWinApp* app = AfxGetApp();
    CWnd* mainWnd = app != nullptr ? app->m_pMainWnd : nullptr;
    return mainWnd != nullptr && mainWnd->m_hWnd != nullptr ? mainWnd : nullptr;
}
}  // namespace

CWnd* CDialog::GetModalOwner() const {
    if (m_pParentWnd != nullptr)
        return m_pParentWnd;
    CWnd* mainWnd = OpenMainWindow();
    // The main dialog finds itself here when it runs without a parent, and must not become its own
    // owner.
    return mainWnd != this ? mainWnd : nullptr;
}

CWnd* CDialog::GetHelpCommandTarget() {
    CWnd* mainWnd = OpenMainWindow();
    return mainWnd != nullptr ? mainWnd : this;
}

CDialog* CDialog::GetActiveDialog() { return g_pInnermostRunning; }

// Pushes and pops must pair in last-in, first-out order, because PopRunning restores this dialog's
// saved pointer without checking that it is on top. With A running, B's push saves A and its pop
// makes A innermost again.
void CDialog::PushRunning() {
    m_pOuterRunning = g_pInnermostRunning;
    g_pInnermostRunning = this;
}

void CDialog::PopRunning() {
    g_pInnermostRunning = m_pOuterRunning;
    m_pOuterRunning = nullptr;
}

void CDialog::SetShownHook(ShownHook hook) { g_shownHook = hook; }

void CDialog::NotifyShown() {
    if (g_shownHook != nullptr)
        g_shownHook(this);
}
