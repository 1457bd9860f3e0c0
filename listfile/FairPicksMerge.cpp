// The merge of two copies' [Fair Picks] sections: picks by day, the skip, and the places out.
#include "FairPicksMerge.h"

#include <algorithm>

namespace {
bool SameEntry(const CDayName& a, const CDayName& b) { return a.day == b.day && a.name == b.name; }

bool Holds(const std::vector<CDayName>& entries, const CDayName& entry) {
    return std::any_of(entries.begin(), entries.end(), [&entry](const CDayName& e) { return SameEntry(e, entry); });
}

// theirs' picks, with mine's for every day on which mine's pick is not opened's; oldest first.
std::vector<CDayName> MergePicks(const std::vector<CDayName>& opened, const std::vector<CDayName>& mine,
                                 const std::vector<CDayName>& theirs) {
    std::vector<CDayName> merged = theirs;
    for (const CDayName& pick : mine) {
        if (!Holds(opened, pick))
            SetDayPick(merged, pick);
    }
    return merged;
}

std::vector<CDayName> MergeOut(const std::vector<CDayName>& opened, const std::vector<CDayName>& mine,
                               const std::vector<CDayName>& theirs) {
    std::vector<CDayName> merged;
    for (const CDayName& entry : theirs) {
        if (!Holds(opened, entry) || Holds(mine, entry))
            merged.push_back(entry);
    }
    for (const CDayName& entry : mine) {
        if (!Holds(opened, entry) && !Holds(merged, entry))
            merged.push_back(entry);
    }
    return merged;
}
}  // namespace

CFairPicks MergeFairPicks(const CFairPicks& opened, const CFairPicks& mine, const CFairPicks& theirs) {
    CFairPicks merged;
    merged.skipDays = mine.skipDays != opened.skipDays ? mine.skipDays : theirs.skipDays;
    merged.picks = MergePicks(opened.picks, mine.picks, theirs.picks);
    merged.out = MergeOut(opened.out, mine.out, theirs.out);
    return merged;
}
