// The part of the driver shared by both bindings.
#include "Driver.h"

INT_PTR Driver::RunModal(CDialog& dlg, Script script) {
    WhenDialogOpens(std::move(script));
    return dlg.DoModal();
}
