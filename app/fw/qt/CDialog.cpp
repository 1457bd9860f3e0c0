// CDialog on Qt: DoModal builds a QtDialogWindow from the template and runs its modal loop.
#include "CDialog.h"

#include "CWinApp.h"
#include "DialogTemplates.h"
#include "QtDialogWindow.h"

namespace {
QWidget* WidgetOf(const CWnd* pWnd) {
    return pWnd != nullptr && pWnd->m_hWnd != nullptr ? reinterpret_cast<QWidget*>(pWnd->m_hWnd)->window() : nullptr;
}

// The owner: the given parent, else the application's main window when that is another
// dialog whose modal run is going on (as for the About box).
QWidget* OwnerWidget(const CDialog* pDialog, CWnd* pParent) {
    if (pParent != nullptr)
        return WidgetOf(pParent);
    CWinApp* app = AfxGetApp();
    CWnd* mainWnd = app != nullptr ? app->m_pMainWnd : nullptr;
    QtDialogWindow* mainWindow = QtDialogWindow::FromWidget(WidgetOf(mainWnd));
    return mainWnd != pDialog && mainWindow != nullptr && mainWindow->IsRunning() ? mainWindow : nullptr;
}
}  // namespace

INT_PTR CDialog::DoModal() {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(m_nIDTemplate);
    if (dialogTemplate == nullptr || m_hWnd != nullptr)
        return -1;
    QtDialogWindow window(this, *dialogTemplate, OwnerWidget(this, m_pParentWnd));
    PushRunning();
    Attach(window.Handle());
    if (OnInitDialog())
        window.FocusFirstTabStop();
    INT_PTR result = window.RunModal([this] { NotifyShown(); });
    Detach();
    PopRunning();
    return result;
}

void CDialog::EndDialog(int nResult) {
    if (QtDialogWindow* window = QtDialogWindow::FromWidget(reinterpret_cast<QWidget*>(m_hWnd)))
        window->EndModal(nResult);
}
