// The [Fair Picks] section's values: local days, the section read from a block and written back.
#include "FairPicks.h"

#include "AsciiCase.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {
constexpr char kSkipKey[] = "Skip";
constexpr char kPicksKey[] = "Picks";
constexpr char kOutKey[] = "Out";
constexpr std::size_t kDayLength = 10;  // "YYYY-MM-DD"
// A larger Skip skips every kept pick all the same; the cap keeps the number from overflowing.
constexpr int kLargestSkip = 99999;

// Days since 1970-01-01 of a date on the proleptic Gregorian calendar (Howard Hinnant's
// days_from_civil): eras of 400 years, each year counted from March so that the leap day is last.
long CivilDays(long year, unsigned month, unsigned day) {
    year -= month <= 2 ? 1 : 0;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<long>(dayOfEra) - 719468;
}

bool Digits(const std::string& text, std::size_t first, std::size_t count, unsigned& value) {
    value = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
    }
    return true;
}

// The day number of "YYYY-MM-DD"; false for any other text, or a day the month does not have.
bool DayNumber(const std::string& day, long& number) {
    unsigned year = 0, month = 0, date = 0;
    if (day.size() != kDayLength || day[4] != '-' || day[7] != '-' || !Digits(day, 0, 4, year) ||
        !Digits(day, 5, 2, month) || !Digits(day, 8, 2, date) || month < 1 || month > 12 || date < 1)
        return false;
    const long first = CivilDays(year, month, 1);
    const long next = month == 12 ? CivilDays(year + 1L, 1, 1) : CivilDays(year, month + 1, 1);
    if (date > static_cast<unsigned>(next - first))
        return false;
    number = first + static_cast<long>(date) - 1;
    return true;
}

bool SameKey(const std::string& key, const char* expected) {
    return key.size() == std::strlen(expected) && std::equal(key.begin(), key.end(), expected, [](char a, char b) {
               return FoldAsciiCase(a) == FoldAsciiCase(b);
           });
}

int SkipOf(const std::string& value) {
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    int skip = 0;
    for (char digit : value)
        skip = std::min(kLargestSkip, skip * 10 + (digit - '0'));
    return skip;
}

// The "YYYY-MM-DD name" entries of a value; an entry without a date and a blank is left out.
std::vector<CDayName> EntriesOf(const std::string& value) {
    std::vector<CDayName> entries;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = value.find(',', start);
        std::string entry = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        long number = 0;
        if (entry.size() > kDayLength && entry[kDayLength] == ' ' && DayNumber(entry.substr(0, kDayLength), number))
            entries.push_back({entry.substr(0, kDayLength), CString(entry.substr(kDayLength + 1))});
        if (comma == std::string::npos)
            return entries;
        start = comma + 1;
    }
}

// One pick a day, oldest first: of two picks of one day, the later one in the list stands.
std::vector<CDayName> OnePickADay(const std::vector<CDayName>& picks) {
    std::vector<CDayName> kept;
    for (const CDayName& pick : picks)
        SetDayPick(kept, pick);
    return kept;
}

std::string JoinEntries(const std::vector<CDayName>& entries) {
    std::string value;
    for (const CDayName& entry : entries)
        value.append(value.empty() ? "" : ",").append(entry.day).append(1, ' ').append(entry.name.Bytes());
    return value;
}

bool IsKeptPick(const CDayName& pick, const std::string& today) {
    long days = 0;
    return !DaysBefore(pick.day, today, days) || days < kKeptPickDays;
}
}  // namespace

std::string LocalDay(std::time_t t) {
    std::tm local{};
    if (!LocalCalendarTime(t, local))
        return std::string();
    char day[48] = {};  // room for any int in each field, though a day takes 10 bytes
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return day;
}

bool DaysBefore(const std::string& day, const std::string& today, long& days) {
    long from = 0, to = 0;
    if (!DayNumber(day, from) || !DayNumber(today, to))
        return false;
    days = to - from;
    return true;
}

void SetDayPick(std::vector<CDayName>& picks, const CDayName& pick) {
    auto at = std::find_if(picks.begin(), picks.end(), [&pick](const CDayName& p) { return p.day >= pick.day; });
    if (at != picks.end() && at->day == pick.day)
        *at = pick;
    else
        picks.insert(at, pick);
}

bool FairPicksOn(const CFairPicks& fair, const std::string& today) {
    return fair.skipDays > 0 ||
           std::any_of(fair.out.begin(), fair.out.end(), [&today](const CDayName& out) { return out.day == today; });
}

bool IsOutToday(const CFairPicks& fair, const CString& name, const std::string& today) {
    return std::any_of(fair.out.begin(), fair.out.end(),
                       [&](const CDayName& out) { return out.day == today && out.name == name; });
}

// Of a key given twice, the first stands, as the profile functions read a key.
CFairPicks ReadFairPicks(LPCSTR block, DWORD count) {
    CFairPicks fair;
    bool seenSkip = false, seenPicks = false, seenOut = false;
    for (DWORD at = 0; at < count && block[at] != '\0';) {
        std::string line(block + at);
        at += static_cast<DWORD>(line.size()) + 1;
        std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        if (SameKey(key, kSkipKey) && !std::exchange(seenSkip, true))
            fair.skipDays = SkipOf(value);
        else if (SameKey(key, kPicksKey) && !std::exchange(seenPicks, true))
            fair.picks = OnePickADay(EntriesOf(value));
        else if (SameKey(key, kOutKey) && !std::exchange(seenOut, true))
            fair.out = EntriesOf(value);
    }
    return fair;
}

std::string FairPicksBlock(const CFairPicks& fair, const std::string& today) {
    std::vector<CDayName> picks;
    for (const CDayName& pick : OnePickADay(fair.picks)) {
        if (IsKeptPick(pick, today))
            picks.push_back(pick);
    }
    CFairPicks kept;
    for (const CDayName& entry : fair.out) {
        if (entry.day == today && !IsOutToday(kept, entry.name, today))
            kept.out.push_back(entry);
    }
    std::string block;
    block.append(kSkipKey).append("=").append(std::to_string(std::max(0, fair.skipDays))).append(1, '\0');
    block.append(kPicksKey).append("=").append(JoinEntries(picks)).append(1, '\0');
    block.append(kOutKey).append("=").append(JoinEntries(kept.out)).append(1, '\0');
    return block.append(1, '\0');
}
