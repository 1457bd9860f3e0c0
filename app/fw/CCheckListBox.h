// CCheckListBox: a list of names, each with a check box of its own, in the order they were added.
// Indexes start at 0. Screen readers hear each entry's name and whether it is checked.
#pragma once

#include "CWnd.h"

class CCheckListBox : public CWnd {
public:
    int GetCount() const;
    // Appends an entry, unchecked; returns its index.
    int AddString(LPCSTR text);
    // BST_CHECKED or BST_UNCHECKED; BST_UNCHECKED for an index out of range.
    int GetCheck(int nIndex) const;
    void SetCheck(int nIndex, int nCheck);
};
