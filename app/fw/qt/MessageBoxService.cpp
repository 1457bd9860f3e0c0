// The Qt binding's real message boxes.
#include "MessageBoxService.h"

#include "CWnd.h"
#include "QtMessageBox.h"

// Runs a modal box over the top-level window that contains pOwner's widget, or without an owner,
// and returns what Run gives.
int CMessageBoxService::Show(CWnd* pOwner, LPCSTR text, LPCSTR caption, UINT type) {
    QWidget* owner = pOwner != nullptr && pOwner->m_hWnd != nullptr
                         ? reinterpret_cast<QWidget*>(pOwner->m_hWnd)->window()
                         : nullptr;
    QtMessageBox box(owner, text, caption, type);
    return box.Run();
}
