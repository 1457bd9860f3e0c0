// The places a spin may land on: all but the recently picked and those out today.
#include "EligiblePlaces.h"

#include <algorithm>

namespace {
// A place picked in the last skipped days, and the day of its latest pick there.
struct CRecentPlace {
    CString name;
    std::string lastDay;
};

std::vector<CRecentPlace> RecentPlaces(const CFairPicks& fair, const std::string& today) {
    std::vector<CRecentPlace> places;
    for (const CDayName& pick : fair.picks) {
        long days = 0;
        if (!DaysBefore(pick.day, today, days) || days < 0 || days >= fair.skipDays)
            continue;
        auto place =
            std::find_if(places.begin(), places.end(), [&pick](const CRecentPlace& p) { return p.name == pick.name; });
        if (place == places.end())
            places.push_back({pick.name, pick.day});
        else
            place->lastDay = std::max(place->lastDay, pick.day);
    }
    return places;
}

bool IsRecent(const std::vector<CRecentPlace>& places, const CString& name) {
    return std::any_of(places.begin(), places.end(), [&name](const CRecentPlace& p) { return p.name == name; });
}

int CountOf(const std::vector<bool>& eligible) {
    return static_cast<int>(std::count(eligible.begin(), eligible.end(), true));
}

void LetIn(const std::vector<CString>& names, const CString& place, std::vector<bool>& eligible) {
    for (std::size_t i = 0; i < names.size(); ++i)
        eligible[i] = eligible[i] || names[i] == place;
}
}  // namespace

std::vector<bool> EligiblePlaces(const std::vector<CString>& names, const CFairPicks& fair, const std::string& today) {
    std::vector<CRecentPlace> recent = RecentPlaces(fair, today);
    std::vector<bool> eligible(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        eligible[i] = !IsOutToday(fair, names[i], today) && !IsRecent(recent, names[i]);
    // Back, the one picked longest ago first; "YYYY-MM-DD" days sort as their text.
    while (CountOf(eligible) < kFewestEligible && !recent.empty()) {
        auto oldest = std::min_element(recent.begin(), recent.end(), [](const CRecentPlace& a, const CRecentPlace& b) {
            return a.lastDay < b.lastDay;
        });
        if (!IsOutToday(fair, oldest->name, today))
            LetIn(names, oldest->name, eligible);
        recent.erase(oldest);
    }
    return eligible;
}
