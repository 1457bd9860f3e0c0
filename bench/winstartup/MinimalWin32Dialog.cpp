// The Windows start-up yardstick: the main window's controls, from the same template data, as
// one modal dialog made from an in-memory template, with the program's resources (the same
// common-controls manifest, icon and version block) and nothing else: no list read, no
// framework. It ends with Esc or the close box.
#include "Win32Platform.h"

#include "DialogTemplates.h"
#include "Win32DialogTemplate.h"
#include "resource.h"

namespace {
INT_PTR CALLBACK MinimalProcedure(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        ::EndDialog(hDlg, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    const DialogTemplate* source = FindDialogTemplate(IDD_TABLESPIN_DIALOG);
    if (source == nullptr)
        return 1;
    Win32DialogTemplate memoryTemplate(*source, source->pointSize);
    return static_cast<int>(::DialogBoxIndirectParamW(instance, memoryTemplate.Get(), nullptr, &MinimalProcedure, 0));
}
