// Which of the list's entries a spin may land on, given the [Fair Picks] section and today.
#pragma once

#include "FairPicks.h"

#include <vector>

// The fewest places a spin lands among while recent picks can make up the number.
constexpr int kFewestEligible = 3;

// For each entry of names (the list box's, in its order), whether a spin may land on it. Left
// out are the places picked in the last fair.skipDays days, today (and today's earlier pick)
// included, and the places out today. When fewer than kFewestEligible entries would remain,
// the skipped places come back, the one picked longest ago first, until that many remain or
// none is left; a place out today never comes back. A pick of a name that is not in names, and
// an Out entry of another day, count for nothing. A place is a name, compared byte for byte:
// every entry of that name shares its fate.
std::vector<bool> EligiblePlaces(const std::vector<CString>& names, const CFairPicks& fair, const std::string& today);
