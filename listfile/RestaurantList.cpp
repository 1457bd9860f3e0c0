// The list file's glue: the section through the INI store, the names through the list box.
#include "RestaurantList.h"

#include "ListFileReader.h"
#include "ListFileWriter.h"
#include "ListMerge.h"
#include "Globals.h"
#include "fw/CListBox.h"
#include "fw/CWaitCursor.h"
#include "fw/NameEncoding.h"
#include "IniSection.h"
#include "ProfileSections.h"
#include "Recovery.h"
#include "SaveTransaction.h"

#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace {
constexpr LPCSTR kBigListCaption = "Really Big Restaurant List";
// The longest first line a section block holds: its size less the NULs ending the line and block.
constexpr std::size_t kLongestLine = kSectionBlockSize - 2;

using ini::ReadOutcome;

// Whether the first line went on past the block, and where the cut fell: read again into a
// block two bytes larger, which holds one byte after the cut. Also true when the cut fell just
// before a ",", so the last name of the block is whole.
bool ReadPastCut(bool& cutInsideName) {
    std::vector<char> wider(kSectionBlockSize + 2, '\0');
    GetPrivateProfileSectionA(kListSection, wider.data(), static_cast<DWORD>(wider.size()), g_strIniPath.Bytes());
    if (std::strlen(wider.data()) <= kLongestLine)
        return false;
    cutInsideName = wider[kLongestLine] != ',';
    return true;
}

// Marks a list cut at the block's end. The name the cut falls in is a fragment, not a name.
void NoteCut(LPCSTR block, CLoadedList& stored) {
    bool cutInsideName = false;
    if (std::strlen(block) == kLongestLine && ReadPastCut(cutInsideName))
        stored.cut = true;
    if (cutInsideName)
        stored.names.pop_back();
}

// The list as a read of the section found it (read, into a block of kSectionBlockSize bytes).
CLoadedList StoredListOf(const ini::SectionRead& read, LPCSTR block) {
    CLoadedList stored;
    if (read.outcome == ReadOutcome::Gone || read.outcome == ReadOutcome::Unreadable)
        return stored;
    stored.section.assign(block, read.count);
    ReadRestaurantNames(block, read.count, [&stored](const CString& name) { stored.names.push_back(name); });
    // A first line that fills the block may have been cut there; only a second read tells.
    NoteCut(block, stored);
    return stored;
}

// Reads the list as the file holds it now; with Unreadable, the read's status says why.
ini::SectionRead ReadStoredList(CLoadedList& stored) {
    char block[kSectionBlockSize] = {};
    ini::SectionRead read = GetPrivateProfileSectionA(kListSection, block, kSectionBlockSize, g_strIniPath.Bytes());
    stored = StoredListOf(read, block);
    return read;
}

void TellNotSaved(CWnd* pOwner, const CString& reason) {
    std::string text = "The restaurant list could not be saved, so the window stays open.\n\n" +
                       g_strIniPath.Bytes() + ": " + reason.Bytes() +
                       ".\n\nFix that and quit again, or quit and answer No to leave without saving.";
    pOwner->MessageBox(text.c_str(), "List Not Saved", MB_OK | MB_ICONERROR);
}

// Makes the list box show names (what a save wrote), selecting none.
void ShowNames(CListBox& list, const std::vector<CString>& names) {
    for (int i = list.GetCount() - 1; i >= 0; --i)
        list.DeleteString(static_cast<UINT>(i));
    for (const CString& name : names)
        list.InsertString(-1, name);
}

// The list that the save owes the file, given the file's list as read just now: the window's,
// or, when another copy has saved since the load, the file's list with this window's changes.
std::vector<CString> OwedList(const CListBox& list, const CLoadedList& loaded, ReadOutcome outcome,
                              const CLoadedList& now, bool& merged) {
    merged = outcome != ReadOutcome::Gone && now.section != loaded.section;
    return merged ? MergeListChanges(loaded.names, ListEntries(list), now.names) : ListEntries(list);
}

// Puts names into the writer's block, as many as it holds; written: those. False when the
// block ran full and the rest were left out.
bool FillBlock(CListFileWriter& writer, const std::vector<CString>& names, std::vector<CString>& written) {
    for (const CString& name : names) {
        if (!writer.Append(name, name.GetLength()))
            return false;
        written.push_back(name);
    }
    return true;
}

enum class SaveStep { Saved, NotSaved, CutFirst };

// What a save under the lock writes, given the file's list as it reads now: the owed list, in
// as many names as the block holds; nothing when the list runs past the block and the user has
// not been told yet (cutFirst), since the lock is not held while a box waits for the user.
struct CListSavePlan {
    const CListBox& list;
    const CLoadedList& loaded;
    bool toldCut;
    bool cutFirst = false;
    bool merged = false;
    std::vector<CString> written;

    std::optional<std::string> operator()(const ini::SectionRead& read, LPCSTR block) {
        CLoadedList now = StoredListOf(read, block);
        CListFileWriter writer;
        if (!FillBlock(writer, OwedList(list, loaded, read.outcome, now, merged), written) && !toldCut) {
            cutFirst = true;
            return std::nullopt;
        }
        return std::string(writer.Block()) + '\0';  // the one line, with its NUL
    }
};

// One save through the store's save transaction; the list box and loaded then show what it wrote.
SaveStep SaveThroughStore(CWnd* pOwner, CListBox& list, CLoadedList& loaded, bool toldCut) {
    std::optional<CWaitCursor> waiting;  // while another copy's save holds the lock
    CListSavePlan plan{list, loaded, toldCut, false, false, {}};
    ini::SaveRequest request{g_strIniPath.Bytes(), kListSection, kSectionBlockSize, [&waiting] { waiting.emplace(); }};
    ini::Status saved = ini::SaveSection(request, std::ref(plan));
    waiting.reset();
    if (!saved) {
        TellNotSaved(pOwner, saved.Reason());
        return SaveStep::NotSaved;
    }
    if (plan.cutFirst)
        return SaveStep::CutFirst;
    // A merged list, once written, is also what the list box shows: the window's list is the
    // file's again, so that a second save from it (a second Quit while the first question was
    // open) finds nothing of its own to carry over twice and drops nothing of the other copy's.
    if (plan.merged)
        ShowNames(list, plan.written);
    ini::SectionRead after = ReadStoredList(loaded);
    loaded.names = plan.written;
    loaded.cut = false;
    AfxSetNameEncoding(NameEncodingOf(plan.written, after.text == ini::FileText::Utf8Mark));
    return SaveStep::Saved;
}
}  // namespace

std::vector<CString> ListEntries(const CListBox& list) {
    std::vector<CString> entries(static_cast<std::size_t>(list.GetCount()));
    for (std::size_t i = 0; i < entries.size(); ++i)
        list.GetText(static_cast<int>(i), entries[i]);
    return entries;
}

CLoadedList LoadRestaurantList(CListBox& list) {
    // The list as the last save left it, also when that save's process died half-way.
    ini::Status recovered = ini::RecoverBeforeLoad(g_strIniPath.Bytes());
    CLoadedList stored;
    ini::SectionRead read = ReadStoredList(stored);
    if (read.outcome == ReadOutcome::Unreadable)
        stored.unreadable = read.status.Reason().empty() ? "the file could not be read" : read.status.Reason();
    if (!recovered)
        stored.unrecovered = recovered.Reason();
    // What the user types next is written as the file's names are (UTF-8 in a file marked so).
    AfxSetNameEncoding(NameEncodingOf(stored.names, read.text == ini::FileText::Utf8Mark));
    for (const CString& name : stored.names)
        list.InsertString(-1, name);
    return stored;
}

void TellListCutAtLoad(CWnd* pOwner, const CLoadedList& loaded) {
    std::string count = std::to_string(loaded.names.size());
    std::string text = "Storage buffer exhausted.  The list file holds more names than fit; the first " + count +
                       " were read, and saving will keep only those.";
    pOwner->MessageBox(text.c_str(), kBigListCaption, MB_OK | MB_ICONINFORMATION);
}

void TellListUnreadableAtLoad(CWnd* pOwner, const CLoadedList& loaded) {
    std::string text = "The restaurant list could not be read, so the window opens without its names.\n\n" +
                       g_strIniPath.Bytes() + ": " + loaded.unreadable +
                       ".\n\nA save will not write over the list while it cannot be read.";
    pOwner->MessageBox(text.c_str(), "List Not Read", MB_OK | MB_ICONERROR);
}

void TellListUnrecoveredAtLoad(CWnd* pOwner, const CLoadedList& loaded) {
    std::string text = "A save of the restaurant list ended half-way and could not be finished, so the window "
                       "shows the list as the file holds it.\n\n" +
                       g_strIniPath.Bytes() + ": " + loaded.unrecovered +
                       ".\n\nThe next save tries again to finish it first.";
    pOwner->MessageBox(text.c_str(), "List Not Recovered", MB_OK | MB_ICONERROR);
}

BOOL SaveRestaurantList(CWnd* pOwner, CListBox& list, CLoadedList& loaded) {
    SaveStep step = SaveThroughStore(pOwner, list, loaded, false);
    if (step == SaveStep::CutFirst) {
        // The box comes once, with the lock given back; the save then starts again from the
        // file as it is once the user has closed it.
        pOwner->MessageBox("Storage buffer exhausted.  Truncating list.", kBigListCaption, MB_OK | MB_ICONINFORMATION);
        step = SaveThroughStore(pOwner, list, loaded, true);
    }
    return step == SaveStep::Saved ? TRUE : FALSE;
}
