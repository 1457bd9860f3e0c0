// The list file's glue: the section through the profile functions, the names through the list box.
#include "RestaurantList.h"

#include "ListFileReader.h"
#include "ListFileWriter.h"
#include "ListMerge.h"
#include "app/Globals.h"
#include "fw/CListBox.h"
#include "fw/NameEncoding.h"
#include "fw/Profile.h"
#include "fw/ProfileError.h"
#include "fw/ProfileReadError.h"
#include "fw/ProfileSaveLock.h"

#include <cstring>
#include <string>

namespace {
constexpr LPCSTR kBigListCaption = "Really Big Restaurant List";
// The longest first line a section block holds: its size less the NULs ending the line and block.
constexpr std::size_t kLongestLine = kSectionBlockSize - 2;

// What a read of the file found.
enum class ReadOutcome {
    Found,       // the section, as another copy or this one left it
    Gone,        // no file, no folder, or no such section in it
    Unreadable,  // the file is there but could not be read (AfxGetProfileReadErrorText says why)
};

// Whether the first line went on past the block, and where the cut fell: read again into a
// block two bytes larger, which holds one byte after the cut. Also true when the cut fell just
// before a ",", so the last name of the block is whole.
bool ReadPastCut(bool& cutInsideName) {
    std::vector<char> wider(kSectionBlockSize + 2, '\0');
    GetPrivateProfileSectionA(kListSection, wider.data(), static_cast<DWORD>(wider.size()), g_strIniPath);
    if (std::strlen(wider.data()) <= kLongestLine)
        return false;
    cutInsideName = wider[kLongestLine] != ',';
    return true;
}

// Marks a list cut where the read ended: at the block's end, or (cutShort) where the file's
// part that is read ends inside the list's line, the block's only line then. The name the cut
// falls in is a fragment, not a name.
void NoteCut(LPCSTR block, DWORD count, bool cutShort, CLoadedList& stored) {
    bool cutInsideName = false;
    if (std::strlen(block) == kLongestLine && ReadPastCut(cutInsideName)) {
        stored.cut = true;
    } else if (cutShort && std::strlen(block) + 1 == count && !stored.names.empty()) {
        stored.cut = stored.cutShort = cutInsideName = true;
    }
    if (cutInsideName)
        stored.names.pop_back();
}

ReadOutcome ReadStoredList(CLoadedList& stored) {
    char block[kSectionBlockSize] = {};
    AfxClearProfileReadError();
    DWORD count = GetPrivateProfileSectionA(kListSection, block, kSectionBlockSize, g_strIniPath);
    stored = CLoadedList();
    if (count == 0)
        return AfxProfileSectionIsMissing() ? ReadOutcome::Gone : ReadOutcome::Unreadable;
    bool cutShort = AfxProfileSectionWasCutShort();
    stored.section.assign(block, count);
    ReadRestaurantNames(block, count, [&stored](const CString& name) { stored.names.push_back(name); });
    // A first line that fills the block may have been cut there; only a second read tells.
    NoteCut(block, count, cutShort, stored);
    return ReadOutcome::Found;
}

void TellNotSaved(CWnd* pOwner, const CString& reason) {
    std::string text = "The restaurant list could not be saved, so the window stays open.\n\n" +
                       g_strIniPath.Bytes() + ": " + reason.Bytes() +
                       ".\n\nFix that and quit again, or quit and answer No to leave without saving.";
    pOwner->MessageBox(text.c_str(), "List Not Saved", MB_OK | MB_ICONERROR);
}

std::vector<CString> EntriesOf(const CListBox& list) {
    std::vector<CString> entries(static_cast<std::size_t>(list.GetCount()));
    for (std::size_t i = 0; i < entries.size(); ++i)
        list.GetText(static_cast<int>(i), entries[i]);
    return entries;
}

// Writes names as the section, as many as the block holds; written: those.
BOOL WriteList(CWnd* pOwner, const std::vector<CString>& names, std::vector<CString>& written) {
    CListFileWriter writer;
    for (const CString& name : names) {
        if (!writer.Append(name, name.GetLength())) {
            pOwner->MessageBox("Storage buffer exhausted.  Truncating list.", kBigListCaption,
                               MB_OK | MB_ICONINFORMATION);
            break;
        }
        written.push_back(name);
    }
    if (WritePrivateProfileSectionA(kListSection, writer.Block(), g_strIniPath))
        return TRUE;
    TellNotSaved(pOwner, AfxGetProfileErrorText());
    return FALSE;
}

// Makes the list box show names (what a save wrote), selecting none.
void ShowNames(CListBox& list, const std::vector<CString>& names) {
    for (int i = list.GetCount() - 1; i >= 0; --i)
        list.DeleteString(static_cast<UINT>(i));
    for (const CString& name : names)
        list.InsertString(-1, name);
}

// Writes the list that the save owes the file, given the file's list as read just now. A merged
// list, once written, is also what the list box shows: the window's list is the file's again,
// so that a second save from it (a second Quit while the first question was open) finds
// nothing of its own to carry over twice and drops nothing of the other copy's.
BOOL WriteOwedList(CWnd* pOwner, CListBox& list, const CLoadedList& loaded, ReadOutcome outcome,
                   const CLoadedList& now, std::vector<CString>& written) {
    if (outcome == ReadOutcome::Gone || now.section == loaded.section)
        return WriteList(pOwner, EntriesOf(list), written);
    // Another copy has saved since the load: its list, with this window's changes.
    BOOL saved = WriteList(pOwner, MergeListChanges(loaded.names, EntriesOf(list), now.names), written);
    if (saved)
        ShowNames(list, written);
    return saved;
}
}  // namespace

CLoadedList LoadRestaurantList(CListBox& list) {
    CLoadedList stored;
    ReadStoredList(stored);
    // What the user types next is written as the file's names are.
    AfxSetNameEncoding(NameEncodingOf(stored.names));
    for (const CString& name : stored.names)
        list.InsertString(-1, name);
    return stored;
}

void TellListCutAtLoad(CWnd* pOwner, const CLoadedList& loaded) {
    std::string count = std::to_string(loaded.names.size());
    std::string text = loaded.cutShort
                           ? "Storage buffer exhausted.  The list runs on past the first 1 MiB of the file, which is "
                             "all that is read; the first " + count + " names were read, and the list cannot be "
                             "saved into this file."
                           : "Storage buffer exhausted.  The list file holds more names than fit; the first " + count +
                                 " were read, and saving will keep only those.";
    pOwner->MessageBox(text.c_str(), kBigListCaption, MB_OK | MB_ICONINFORMATION);
}

BOOL SaveRestaurantList(CWnd* pOwner, CListBox& list, CLoadedList& loaded) {
    // One save at a time: held from the read below until the new list is on disk.
    CProfileSaveLock lock(g_strIniPath);
    if (!lock.IsHeld()) {
        TellNotSaved(pOwner, lock.Reason());
        return FALSE;
    }
    CLoadedList now;
    ReadOutcome outcome = ReadStoredList(now);
    if (outcome == ReadOutcome::Unreadable) {
        TellNotSaved(pOwner, AfxGetProfileReadErrorText());
        return FALSE;
    }
    std::vector<CString> written;
    if (!WriteOwedList(pOwner, list, loaded, outcome, now, written))
        return FALSE;
    // From now on this window's list is what it wrote: a second save carries over nothing twice.
    ReadStoredList(loaded);
    loaded.names = written;
    loaded.cut = loaded.cutShort = false;
    AfxSetNameEncoding(NameEncodingOf(written));
    return TRUE;
}
