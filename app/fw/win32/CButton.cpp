// CButton on Win32: the button messages.
#include "Win32Platform.h"

#include "CButton.h"

namespace {
// The bits of the state word that the framework reports. Newer Windows adds BST_HOT while the
// mouse pointer merely rests on the button; that is no state of the box the program looks at.
constexpr UINT kReportedState = BST_CHECKED | BST_INDETERMINATE | BST_PUSHED | BST_FOCUS;
}  // namespace

UINT CButton::GetState() const {
    return static_cast<UINT>(::SendMessageA(m_hWnd, BM_GETSTATE, 0, 0)) & kReportedState;
}

int CButton::GetCheck() const { return static_cast<int>(::SendMessageA(m_hWnd, BM_GETCHECK, 0, 0)); }

void CButton::SetCheck(int nCheck) { ::SendMessageA(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(nCheck), 0); }
