// CButton: push buttons and check boxes.
#pragma once

#include "CWnd.h"

class CButton : public CWnd {
public:
    // BM_GETSTATE: BST_CHECKED, BST_PUSHED and BST_FOCUS bits; 0 only when unchecked,
    // not held pressed and without the keyboard focus.
    UINT GetState() const;
};
