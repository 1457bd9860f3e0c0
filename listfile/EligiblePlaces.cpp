// The places a spin may land on: all but the recently picked and those out today.
#include "EligiblePlaces.h"

#include <algorithm>

namespace {
// The names picked in the last skipDays days, the most recent pick first.
std::vector<CString> RecentPicks(const CFairPicks& fair, const std::string& today) {
    std::vector<CDayName> recent;
    for (const CDayName& pick : fair.picks) {
        long days = 0;
        if (DaysBefore(pick.day, today, days) && days >= 0 && days < fair.skipDays)
            recent.push_back(pick);
    }
    std::stable_sort(recent.begin(), recent.end(), [](const CDayName& a, const CDayName& b) { return a.day > b.day; });
    std::vector<CString> names;
    for (const CDayName& pick : recent) {
        if (std::find(names.begin(), names.end(), pick.name) == names.end())
            names.push_back(pick.name);
    }
    return names;
}

int CountOf(const std::vector<bool>& eligible) { return static_cast<int>(std::count(eligible.begin(), eligible.end(), true)); }

void LetIn(const std::vector<CString>& names, const CString& place, std::vector<bool>& eligible) {
    for (std::size_t i = 0; i < names.size(); ++i)
        eligible[i] = eligible[i] || names[i] == place;
}
}  // namespace

std::vector<bool> EligiblePlaces(const std::vector<CString>& names, const CFairPicks& fair, const std::string& today) {
    std::vector<CString> recent = RecentPicks(fair, today);
    std::vector<bool> eligible(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        eligible[i] = !IsOutToday(fair, names[i], today) &&
                      std::find(recent.begin(), recent.end(), names[i]) == recent.end();
    // Back, the longest ago first: the end of the most-recent-first list.
    for (auto place = recent.rbegin(); place != recent.rend() && CountOf(eligible) < kFewestEligible; ++place) {
        if (!IsOutToday(fair, *place, today))
            LetIn(names, *place, eligible);
    }
    return eligible;
}
