// CDialog on Win32: DoModal over DialogBoxIndirectParamW (its controls hold UTF-16 text), with the
// template built in memory.
#include "Win32Platform.h"

#include "CDialog.h"
#include "DialogTemplate.h"
#include "Win32CheckList.h"
#include "Win32DialogFit.h"
#include "Win32DialogProcedure.h"
#include "Win32DialogTemplate.h"
#include "Win32ProgramIcon.h"

#include <algorithm>

namespace {
// The owner's window (CDialog::GetModalOwner); DialogBox disables the owner for the run and
// enables it again at its end.
HWND ModalOwner(const CDialog& dialog) {
    CWnd* owner = dialog.GetModalOwner();
    return owner != nullptr ? owner->m_hWnd : nullptr;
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
    const DialogTemplate* source = AfxFindDialogTemplate(m_nIDTemplate);
    if (source == nullptr)
        return -1;
    Win32CheckList::RegisterClassFor(*source);
    auto run = [this, source](int pointSize) {
        Win32DialogTemplate memoryTemplate(*source, pointSize);
        // A dialog that its template shows (the main window) has the program's icon from its
        // first frame.
        Win32ProgramIcon::AtCreation programIcon((source->style & WS_VISIBLE) != 0);
        return ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), memoryTemplate.Get(), ModalOwner(*this),
                                         &Procedure::Run, reinterpret_cast<LPARAM>(this));
    };
    PushRunning();
    // At the template's own size first, as nearly every screen takes it: the window the dialog
    // manager makes is measured, and one too big for the screen is made again with a smaller font.
    Win32DialogProcedure::MeasureNextDialog((source->style & DS_SETFONT) != 0);
    INT_PTR result = run(source->pointSize);
    if (result == Win32DialogProcedure::kTooBig) {
        int smaller = std::min(Win32DialogFit::PointSize(*source, ModalOwner(*this)), source->pointSize - 1);
        Win32DialogProcedure::MeasureNextDialog(false);
        result = run(std::max(1, smaller));
    }
    PopRunning();
    m_hWnd = nullptr;
    return result;
}

void CDialog::EndDialog(int nResult) {
    if (m_hWnd != nullptr)
        ::EndDialog(m_hWnd, nResult);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (m_hWnd != nullptr && pWndCtrl != nullptr && pWndCtrl->m_hWnd != nullptr)
        ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), TRUE);
}
