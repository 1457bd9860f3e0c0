// The [Fair Picks] section's glue: read through the INI store, written through its one save
// transaction, with the messages that say why a write failed.
#include "FairPicksStore.h"

#include "FairPicksMerge.h"
#include "Globals.h"
#include "fw/CWaitCursor.h"
#include "fw/CWnd.h"
#include "ProfileSections.h"
#include "SaveTransaction.h"

#include <vector>

namespace {
using ini::ReadOutcome;

// The section as a read found it; nothing when the file holds none.
std::optional<CFairPicks> FairPicksOf(const ini::SectionRead& read, LPCSTR block) {
    if (read.outcome != ReadOutcome::Found)
        return std::nullopt;
    return ReadFairPicks(block, read.count);
}

// One write of the section through the store's save transaction: under the list file's lock,
// after the recovery of a save that died, planned from the section as the file holds it then.
// plan: what to write, given the section now (nothing: the file has none), or nothing to leave
// the file as it is.
template <class Plan>
ini::Status WriteFairPicks(const Plan& plan) {
    std::optional<CWaitCursor> waiting;  // while another copy's save holds the lock
    ini::SaveRequest request{g_strIniPath.Bytes(), kFairPicksSection, kFairPicksBlockSize,
                             [&waiting] { waiting.emplace(); }};
    ini::Status written = ini::SaveSection(
        request, [&plan](const ini::SectionRead& now, LPCSTR block) { return plan(FairPicksOf(now, block)); });
    waiting.reset();
    return written;
}

void TellNotWritten(CWnd* pOwner, const std::string& what, const std::string& reason, LPCSTR caption) {
    std::string text = what + "\n\n" + g_strIniPath.Bytes() + ": " + reason + ".";
    pOwner->MessageBox(text.c_str(), caption, MB_OK | MB_ICONERROR);
}
}  // namespace

CFairPicks LoadFairPicks() { return LoadStoredFairPicks().value_or(CFairPicks()); }

std::optional<CFairPicks> LoadStoredFairPicks() {
    std::vector<char> block(kFairPicksBlockSize, '\0');
    ini::SectionRead read =
        GetPrivateProfileSectionA(kFairPicksSection, block.data(), kFairPicksBlockSize, g_strIniPath.Bytes());
    return FairPicksOf(read, block.data());
}

BOOL RecordPick(CWnd* pOwner, const CString& name, const std::string& today) {
    CFairPicks pick;
    pick.picks.push_back({today, name});
    ini::Status written = WriteFairPicks([&](const std::optional<CFairPicks>& now) -> std::optional<std::string> {
        if (!now)
            return std::nullopt;
        return FairPicksBlock(MergeFairPicks(CFairPicks(), pick, *now), today);
    });
    if (written)
        return TRUE;
    TellNotWritten(pOwner, "The day's pick, " + name.Bytes() + ", could not be recorded in the list file.",
                   written.Reason(), "Pick Not Recorded");
    return FALSE;
}

BOOL SaveFairPicksChoices(CWnd* pOwner, const CFairPicks& opened, const CFairPicks& chosen, const std::string& today) {
    ini::Status written = WriteFairPicks([&](const std::optional<CFairPicks>& now) -> std::optional<std::string> {
        return FairPicksBlock(MergeFairPicks(opened, chosen, now.value_or(CFairPicks())), today);
    });
    if (written)
        return TRUE;
    TellNotWritten(pOwner, "The fair picks could not be saved.", written.Reason(), "Fair Picks Not Saved");
    return FALSE;
}
