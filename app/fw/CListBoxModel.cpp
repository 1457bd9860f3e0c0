// CListBoxModel: the entries and selection of a list box, placed as Windows' sorted list box does.
#include "CListBoxModel.h"

#include "AsciiCase.h"

namespace {
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (prefix.size() > text.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (FoldAsciiCase(text[i]) != FoldAsciiCase(prefix[i]))
            return false;
    return true;
}
}  // namespace

int CListBoxModel::SetCurSel(int index) {
    if (index == -1) {
        m_selected = LB_ERR;
        return LB_ERR;
    }
    if (index < 0 || index >= GetCount())
        return LB_ERR;  // refused: the selection stays
    m_selected = index;
    return index;
}

int CListBoxModel::AddString(const std::string& text) {
    return InsertString(m_sorted ? SortedPlace(text) : -1, text);
}

int CListBoxModel::InsertString(int index, const std::string& text) {
    if (index == -1)
        index = GetCount();
    if (index < 0 || index > GetCount())
        return LB_ERR;
    m_entries.insert(m_entries.begin() + index, text);
    if (m_selected != LB_ERR && m_selected >= index)
        ++m_selected;
    return index;
}

int CListBoxModel::DeleteString(int index) {
    if (index < 0 || index >= GetCount())
        return LB_ERR;
    m_entries.erase(m_entries.begin() + index);
    if (m_selected == index)
        m_selected = LB_ERR;
    else if (m_selected > index)
        --m_selected;
    return GetCount();
}

int CListBoxModel::GetTextLen(int index) const {
    if (index < 0 || index >= GetCount())
        return LB_ERR;
    return static_cast<int>(m_entries[static_cast<std::size_t>(index)].size());
}

int CListBoxModel::SelectString(int startAfter, const std::string& prefix) {
    int count = GetCount();
    int first = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
    for (int step = 0; step < count; ++step) {
        int index = (first + step) % count;
        if (StartsWithNoCase(m_entries[static_cast<std::size_t>(index)], prefix))
            return SetCurSel(index);
    }
    return LB_ERR;
}

// The sorted list box's binary search: it assumes the entries are sorted and, on an entry that
// compares equal, places the new one before it. On unsorted entries it gives the same place
// as Windows does, which depends on their order.
int CListBoxModel::SortedPlace(const std::string& text) const {
    // Bisects the closed range of indexes, as Windows' list box does; on unsorted entries the
    // place therefore depends on which entries the search happens to probe.
    int low = 0;
    int high = GetCount() - 1;
    while (low <= high) {
        int middle = (low + high) / 2;
        int order = m_order->Compare(text, m_entries[static_cast<std::size_t>(middle)]);
        if (order == 0)
            return middle;
        if (order < 0)
            high = middle - 1;
        else
            low = middle + 1;
    }
    return low;
}
