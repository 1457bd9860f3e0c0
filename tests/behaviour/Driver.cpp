// The part of the driver shared by both bindings.
#include "Driver.h"

#include <gtest/gtest.h>

INT_PTR Driver::RunModal(CDialog& dlg, Script script) {
    WhenDialogOpens(std::move(script));
    return dlg.DoModal();
}

void Driver::OnShown(CDialog* pDialog) { Get().RunScript(*pDialog); }

void Driver::RunScript(CDialog& dialog) {
    m_scripted.push_back(&dialog);
    PrepareForScript(dialog);
    Settle();  // what the dialog posted while it opened, as its modal loop would handle it
    if (m_scripts.empty()) {
        ADD_FAILURE() << "no script for dialog " << dialog.GetTemplateId();
    } else {
        Script script = std::move(m_scripts.front());
        m_scripts.pop_front();
        script(*this);
        Settle();
    }
    if (IsShowing(dialog))
        dialog.EndDialog(IDCANCEL);
    m_scripted.pop_back();
}

bool Driver::IsDialogOpen(UINT templateId) const {
    for (const CDialog* dialog : m_scripted) {
        if (dialog->GetTemplateId() == templateId && IsShowing(*dialog))
            return true;
    }
    return false;
}
