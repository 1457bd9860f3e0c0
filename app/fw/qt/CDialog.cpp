// CDialog on Qt: DoModal builds a QtDialogWindow from the template and runs its modal loop.
#include "CDialog.h"

#include "DialogTemplate.h"
#include "QtDialogWindow.h"

#include <QInputDevice>
#include <QLineEdit>

namespace {
QWidget* WidgetOf(const CWnd* pWnd) {
    return pWnd != nullptr && pWnd->m_hWnd != nullptr ? reinterpret_cast<QWidget*>(pWnd->m_hWnd)->window() : nullptr;
}

// The owner's window (CDialog::GetModalOwner); the main window only while its modal run is
// going on.
QWidget* OwnerWidget(const CDialog* pDialog) {
    CWnd* owner = pDialog->GetModalOwner();
    if (owner == nullptr || owner == pDialog->GetParentWnd())
        return WidgetOf(owner);
    QtDialogWindow* mainWindow = QtDialogWindow::FromWidget(WidgetOf(owner));
    return mainWindow != nullptr && mainWindow->IsRunning() ? mainWindow : nullptr;
}
}  // namespace

INT_PTR CDialog::DoModal() {
    const DialogTemplate* dialogTemplate = AfxFindDialogTemplate(m_nIDTemplate);
    if (dialogTemplate == nullptr || m_hWnd != nullptr)
        return -1;
    QtDialogWindow window(this, *dialogTemplate, OwnerWidget(this));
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

namespace {
// Whether the session has a keyboard. Without one (a Wayland compositor without a keyboard seat,
// such as weston headless) Qt 6.4's Wayland client crashes drawing the caret of a focused edit
// box, and there is nothing to type into it with.
bool HasKeyboard() {
    for (const QInputDevice* device : QInputDevice::devices())
        if (device->type() == QInputDevice::DeviceType::Keyboard)
            return true;
    return false;
}
}  // namespace

// The dialog manager selects an edit box's text when it moves the focus there; the focus a
// window keeps while another (a message box) is active is the one it gets back.
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (pWndCtrl == nullptr || pWndCtrl->m_hWnd == nullptr)
        return;
    auto* control = reinterpret_cast<QWidget*>(pWndCtrl->m_hWnd);
    if (qobject_cast<QLineEdit*>(control) != nullptr && !HasKeyboard())
        return;
    control->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}
