// CButton: push buttons and check boxes.
#pragma once

#include "CWnd.h"

class CButton : public CWnd {
public:
    // BM_GETSTATE: BST_CHECKED, BST_PUSHED and BST_FOCUS bits; 0 only when unchecked,
    // not held pressed and without the keyboard focus.
    UINT GetState() const;
    // A check box's state: BST_CHECKED or BST_UNCHECKED.
    int GetCheck() const;
    void SetCheck(int nCheck);
};
