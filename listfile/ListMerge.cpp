// Carrying one window's list changes over to the list another copy of the program has saved.
#include "ListMerge.h"

#include "fw/CListBoxModel.h"
#include "fw/CNameOrder.h"

#include <map>
#include <string>

namespace {
using Counts = std::map<std::string, int>;

Counts CountNames(const std::vector<CString>& names) {
    Counts counts;
    for (const CString& name : names)
        ++counts[name.Bytes()];
    return counts;
}

// The names this window removed, each as often as it removed it.
Counts RemovedNames(const std::vector<CString>& loaded, const std::vector<CString>& mine) {
    Counts removed = CountNames(loaded);
    for (const CString& name : mine) {
        auto found = removed.find(name.Bytes());
        if (found != removed.end() && --found->second == 0)
            removed.erase(found);
    }
    return removed;
}

// Takes one of name out of counts; false when counts held none.
bool TakeOne(Counts& counts, const CString& name) {
    auto found = counts.find(name.Bytes());
    if (found == counts.end() || found->second == 0)
        return false;
    --found->second;
    return true;
}

// The names this window added, in its list's order, each as often as it added it, less those
// that the other copy added too (theirs holds them more often than loaded).
std::vector<CString> AddedNames(const std::vector<CString>& loaded, const std::vector<CString>& mine,
                                const std::vector<CString>& theirs) {
    Counts kept = CountNames(loaded);
    Counts alsoTheirs = CountNames(theirs);
    for (const CString& name : loaded)
        TakeOne(alsoTheirs, name);
    std::vector<CString> added;
    for (const CString& name : mine) {
        if (!TakeOne(kept, name) && !TakeOne(alsoTheirs, name))
            added.push_back(name);
    }
    return added;
}
}  // namespace

std::vector<CString> MergeListChanges(const std::vector<CString>& loaded, const std::vector<CString>& mine,
                                      const std::vector<CString>& theirs) {
    CListBoxModel merged(true, AfxGetNameOrder());
    Counts removed = RemovedNames(loaded, mine);
    for (const CString& name : theirs) {
        auto found = removed.find(name.Bytes());
        if (found != removed.end()) {
            if (--found->second == 0)
                removed.erase(found);
            continue;  // taken out, as this window took it out of its own list
        }
        merged.InsertString(-1, name.Bytes());
    }
    for (const CString& name : AddedNames(loaded, mine, theirs))
        merged.AddString(name.Bytes());
    std::vector<CString> names;
    for (int i = 0; i < merged.GetCount(); ++i)
        names.emplace_back(merged.GetText(i).data(), static_cast<int>(merged.GetText(i).size()));
    return names;
}
