// A list box of its own, outside any dialog, as the main dialog's is: sorted, and empty at the
// start; for tests of what is loaded into a list box and saved from it.
#pragma once

#include "fw/CListBox.h"
#include "fw/WindowStyles.h"

#include <string>
#include <vector>

using Names = std::vector<std::string>;

// A list box of its own, as the main dialog's is: sorted, and empty at the start.
class OwnListBox {
public:
    OwnListBox() { m_list.Create(LBS_SORT); }
    ~OwnListBox() { m_list.DestroyWindow(); }
    CListBox& operator*() { return m_list; }

    void Append(const Names& names) {
        for (const std::string& name : names)
            m_list.InsertString(-1, name.c_str());
    }
    Names Entries() const {
        Names names;
        for (int i = 0; i < m_list.GetCount(); ++i) {
            CString text;
            m_list.GetText(i, text);
            names.push_back(text.Bytes());
        }
        return names;
    }

private:
    CListBox m_list;
};
