// CDialog on Win32: DoModal over DialogBoxIndirectParamA with the template built in memory.
#include "Win32Platform.h"

#include "CDialog.h"
#include "CWinApp.h"
#include "DialogTemplates.h"
#include "Win32DialogProcedure.h"
#include "Win32DialogTemplate.h"

namespace {
// A dialog without a parent is owned by the application's main window (when that is another,
// open window); DialogBox disables the owner for the run and enables it again at its end.
HWND ModalOwner(const CDialog& dialog) {
    if (CWnd* parent = dialog.GetParentWnd())
        return parent->m_hWnd;
    CWinApp* app = AfxGetApp();
    if (app == nullptr || app->m_pMainWnd == nullptr || app->m_pMainWnd == &dialog)
        return nullptr;
    return app->m_pMainWnd->m_hWnd;
}
}  // namespace

INT_PTR CDialog::DoModal() {
    // A local class shares the member function's access, so its dialog procedure may raise
    // the protected shown notification.
    struct Procedure {
        static INT_PTR CALLBACK Run(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
            CDialog* dialog = Win32DialogProcedure::DialogOf(hDlg, message, lParam);
            if (dialog == nullptr)
                return FALSE;
            if (message != Win32DialogProcedure::kShownMessage)
                return Win32DialogProcedure::Dispatch(*dialog, hDlg, message, wParam, lParam);
            Win32DialogProcedure::ShowIfHidden(hDlg);
            dialog->NotifyShown();
            return TRUE;
        }
    };
    const DialogTemplate* source = FindDialogTemplate(m_nIDTemplate);
    if (source == nullptr)
        return -1;
    Win32DialogTemplate memoryTemplate(*source);
    PushRunning();
    INT_PTR result = ::DialogBoxIndirectParamA(::GetModuleHandleA(nullptr), memoryTemplate.Get(), ModalOwner(*this),
                                               &Procedure::Run, reinterpret_cast<LPARAM>(this));
    PopRunning();
    m_hWnd = nullptr;
    return result;
}

void CDialog::EndDialog(int nResult) {
    if (m_hWnd != nullptr)
        ::EndDialog(m_hWnd, nResult);
}
