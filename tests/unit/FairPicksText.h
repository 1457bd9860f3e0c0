// The [Fair Picks] values in one line of text, for tests to compare and print, and the values
// from such text: "skip 5; picks 2027-01-02 Deli, 2027-01-03 Noodle Bar; out 2027-01-03 Taqueria".
#pragma once

#include "FairPicks.h"

#include <string>
#include <vector>

inline std::string EntriesText(const std::vector<CDayName>& entries) {
    std::string text;
    for (const CDayName& entry : entries)
        text.append(text.empty() ? "" : ", ").append(entry.day).append(" ").append(entry.name.Bytes());
    return text;
}

inline std::string FairText(const CFairPicks& fair) {
    return "skip " + std::to_string(fair.skipDays) + "; picks " + EntriesText(fair.picks) + "; out " +
           EntriesText(fair.out);
}

// "2027-01-02 Deli" entries of a table's row.
inline std::vector<CDayName> Entries(const std::vector<std::string>& texts) {
    std::vector<CDayName> entries;
    for (const std::string& text : texts)
        entries.push_back({text.substr(0, 10), CString(text.substr(11))});
    return entries;
}

inline CFairPicks Fair(int skip, const std::vector<std::string>& picks, const std::vector<std::string>& out = {}) {
    return CFairPicks{skip, Entries(picks), Entries(out)};
}
