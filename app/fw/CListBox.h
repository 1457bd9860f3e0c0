// CListBox: a single-selection list box of byte strings. Indexes start at 0; LB_ERR is -1.
#pragma once

#include "CWnd.h"

class CListBox : public CWnd {
public:
    // Makes a list box of its own, outside any dialog (LBS_SORT in dwStyle sorts it);
    // for tools and tests. DestroyWindow ends it.
    BOOL Create(DWORD dwStyle);

    int GetCount() const;
    // Index of the selected entry, or LB_ERR when none is.
    int GetCurSel() const;
    // Selects the entry (-1: none), scrolls it into view and draws the change at once.
    int SetCurSel(int nSelect);
    // LB_ADDSTRING: at the sorted place in a sorted list box, else at the end. Returns the index.
    int AddString(LPCSTR text);
    // LB_INSERTSTRING: at nIndex, or at the end for -1, never sorted. Returns the index.
    int InsertString(int nIndex, LPCSTR text);
    // Returns the count left, or LB_ERR.
    int DeleteString(UINT nIndex);
    // Length of an entry in bytes without its NUL, or LB_ERR.
    int GetTextLen(int nIndex) const;
    // LB_GETTEXT: copies the entry and its NUL into buffer (which must hold GetTextLen + 1 bytes).
    int GetText(int nIndex, LPSTR buffer) const;
    void GetText(int nIndex, CString& text) const;
    // LB_SELECTSTRING: selects the first entry after nStartAfter (-1: from the top) that begins
    // with prefix, without regard to case; returns its index or LB_ERR.
    int SelectString(int nStartAfter, LPCSTR prefix);
};
