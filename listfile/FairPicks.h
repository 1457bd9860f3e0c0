// The list file's [Fair Picks] section as values: how many days' picks a spin skips, the day's
// pick of each recent day, and the places left out for a day. Reading and writing do no I/O.
//
//   [Fair Picks]
//   Skip=5
//   Picks=2027-01-02 Deli,2027-01-03 Noodle Bar
//   Out=2027-01-03 Taqueria
//
// Days are local dates, "YYYY-MM-DD"; names are bytes in the file's own encoding, as the list's.
#pragma once

#include "fw/Afx.h"
#include "fw/CString.h"

#include <ctime>
#include <string>
#include <vector>

constexpr LPCSTR kFairPicksSection = "Fair Picks";
constexpr int kFirstSkipDays = 5;   // the number of days offered when skipping is first turned on
constexpr int kKeptPickDays = 60;   // picks older than this many days are dropped at a write

struct CDayName {
    std::string day;  // "YYYY-MM-DD"
    CString name;
};

struct CFairPicks {
    int skipDays = 0;              // Skip=: the days, today included, whose picks a spin skips
    std::vector<CDayName> picks;   // Picks=: one a day, oldest first
    std::vector<CDayName> out;     // Out=: places left out, each for its day
};

// The local date of t, "YYYY-MM-DD".
std::string LocalDay(std::time_t t);
// How many days day lies before today (0: today, negative: after it); false when either is no
// date of the form "YYYY-MM-DD". Days are counted on the proleptic Gregorian calendar.
bool DaysBefore(const std::string& day, const std::string& today, long& days);

// Whether the section changes anything today: a skip of one day or more, or a place out today.
bool FairPicksOn(const CFairPicks& fair, const std::string& today);
bool IsOutToday(const CFairPicks& fair, const CString& name, const std::string& today);
// Makes pick its day's one pick in picks (one a day, oldest first): in place of that day's
// pick, or at the day's place among the others.
void SetDayPick(std::vector<CDayName>& picks, const CDayName& pick);

// From a section block as GetPrivateProfileSectionA gives it (count bytes); malformed entries
// are left out.
CFairPicks ReadFairPicks(LPCSTR block, DWORD count);
// The section block to write (NUL-ended lines, ended by an empty line): other days' Out
// entries and picks older than kKeptPickDays are dropped.
std::string FairPicksBlock(const CFairPicks& fair, const std::string& today);
