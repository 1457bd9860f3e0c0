// CListBoxModel: the entries and selection of a single-selection list box, for platforms
// without a native one. It behaves as the Windows list box does: entries are byte strings;
// a sorted box places AddString by a binary search with the box's order (which ignores case),
// so the place is the same as Windows gives even among unsorted entries; InsertString never
// sorts.
#pragma once

#include "Afx.h"
#include "CNameOrder.h"

#include <string>
#include <vector>

class CListBoxModel {
public:
    // order: how the box ranks entries; it must outlive the box.
    explicit CListBoxModel(bool sorted = false, const CNameOrder& order = CNameOrder::Plain())
        : m_sorted(sorted), m_order(&order) {}

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    int GetCurSel() const { return m_selected; }
    // -1 clears the selection; an index out of range returns LB_ERR and leaves it as it was.
    int SetCurSel(int index);
    int AddString(const std::string& text);
    // index -1 appends; an index beyond the end returns LB_ERR.
    int InsertString(int index, const std::string& text);
    // Returns the count left or LB_ERR. Deleting the selected entry leaves none selected;
    // deleting one above it keeps the same entry selected.
    int DeleteString(int index);
    int GetTextLen(int index) const;
    // The entry's bytes; index must be valid.
    const std::string& GetText(int index) const { return m_entries[static_cast<size_t>(index)]; }
    // First entry after startAfter (-1: from the top, wrapping round) that begins with prefix,
    // without regard to case; selects it and returns its index, or LB_ERR.
    int SelectString(int startAfter, const std::string& prefix);

    // The place that AddString gives text in a sorted box.
    int SortedPlace(const std::string& text) const;

private:
    bool m_sorted;
    const CNameOrder* m_order;
    std::vector<std::string> m_entries;
    int m_selected = LB_ERR;
};
