// CButton on Qt: push buttons and check boxes are QAbstractButtons.
#include "CButton.h"

#include <QAbstractButton>

namespace {
// A null handle and a widget of another kind both give null here, so the methods below need one
// test for the two cases.
QAbstractButton* ButtonOf(HWND hWnd) { return qobject_cast<QAbstractButton*>(reinterpret_cast<QWidget*>(hWnd)); }
}  // namespace

UINT CButton::GetState() const {
    QAbstractButton* button = ButtonOf(m_hWnd);
    if (button == nullptr)
        return 0;
    // The check state is a value and the other two are bits added to it: a checked box with the
    // focus gives BST_CHECKED | BST_FOCUS.
    UINT state = button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    if (button->isDown())
        state |= BST_PUSHED;
    if (button->hasFocus())
        state |= BST_FOCUS;
    return state;
}

int CButton::GetCheck() const {
    QAbstractButton* button = ButtonOf(m_hWnd);
    return button != nullptr && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

// Any value other than BST_CHECKED clears the check.
void CButton::SetCheck(int nCheck) {
    if (QAbstractButton* button = ButtonOf(m_hWnd))
        button->setChecked(nCheck == BST_CHECKED);
}
