// Fuzzes the [Fair Picks] section's reader and writer and the places a spin may land on: any
// bytes, taken as the section's lines, read to values that write a block which reads back to
// the same block; and whatever the section holds, no place out today is eligible, and every
// other place is, or at least three are.
#include "EligiblePlaces.h"
#include "FairPicks.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
void Require(bool condition) {
    if (!condition)
        std::abort();
}

constexpr char kToday[] = "2027-01-03";

// The section block of the input's lines (line ends become NULs).
std::string BlockOf(const std::uint8_t* data, std::size_t size) {
    std::string block(reinterpret_cast<const char*>(data), size);
    std::replace(block.begin(), block.end(), '\n', '\0');
    return block.append(2, '\0');
}

void CheckRoundTrip(const CFairPicks& fair) {
    const std::string written = FairPicksBlock(fair, kToday);
    Require(written.size() >= 2 && written.substr(written.size() - 2) == std::string(2, '\0'));
    CFairPicks again = ReadFairPicks(written.c_str(), static_cast<DWORD>(written.size() - 1));
    Require(FairPicksBlock(again, kToday) == written);
}

// The list: every name the section mentions, and one it does not.
void CheckEligible(const CFairPicks& fair) {
    std::vector<CString> names{CString("Unmentioned")};
    for (const std::vector<CDayName>* entries : {&fair.picks, &fair.out}) {
        for (const CDayName& entry : *entries)
            names.push_back(entry.name);
    }
    std::vector<bool> eligible = EligiblePlaces(names, fair, kToday);
    Require(eligible.size() == names.size());
    std::size_t notOut = 0, count = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        bool out = IsOutToday(fair, names[i], kToday);
        Require(!(out && eligible[i]));
        notOut += out ? 0 : 1;
        count += eligible[i] ? 1 : 0;
    }
    Require(count == notOut || count >= kFewestEligible);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string block = BlockOf(data, size);
    CFairPicks fair = ReadFairPicks(block.c_str(), static_cast<DWORD>(block.size() - 1));
    CheckRoundTrip(fair);
    CheckEligible(fair);
    return 0;
}
