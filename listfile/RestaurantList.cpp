// The list file's glue: the section through the profile functions, the names through the list box.
#include "RestaurantList.h"

#include "ListFileReader.h"
#include "ListFileWriter.h"
#include "ListMerge.h"
#include "app/Globals.h"
#include "fw/CListBox.h"
#include "fw/Profile.h"
#include "fw/ProfileError.h"
#include "fw/ProfileSaveLock.h"
#include "fw/WindowStyles.h"

#include <cstring>
#include <string>

namespace {
constexpr LPCSTR kBigListCaption = "Really Big Restaurant List";
// The longest first line a section block holds: its size less the NULs ending the line and block.
constexpr std::size_t kLongestLine = kSectionBlockSize - 2;

// The list as the file holds it now.
struct StoredList {
    std::string section;
    std::vector<CString> names;
    bool cut = false;  // the line did not fit the block; names holds the whole names before the cut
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

StoredList ReadStoredList() {
    char block[kSectionBlockSize] = {};
    DWORD count = GetPrivateProfileSectionA(kListSection, block, kSectionBlockSize, g_strIniPath);
    StoredList stored;
    stored.section.assign(block, count);
    ReadRestaurantNames(block, count, [&stored](const CString& name) { stored.names.push_back(name); });
    // A first line that fills the block may have been cut there; only a second read tells.
    bool cutInsideName = false;
    if (std::strlen(block) == kLongestLine && ReadPastCut(cutInsideName)) {
        stored.cut = true;
        if (cutInsideName)
            stored.names.pop_back();  // a fragment, not a name
    }
    return stored;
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

// Writes the list box's entries as the section, as many as the block holds.
BOOL WriteList(CWnd* pOwner, const CListBox& list) {
    CListFileWriter writer;
    for (const CString& name : EntriesOf(list)) {
        if (!writer.Append(name, name.GetLength())) {
            pOwner->MessageBox("Storage buffer exhausted.  Truncating list.", kBigListCaption,
                               MB_OK | MB_ICONINFORMATION);
            break;
        }
    }
    if (WritePrivateProfileSectionA(kListSection, writer.Block(), g_strIniPath))
        return TRUE;
    TellNotSaved(pOwner, AfxGetProfileErrorText());
    return FALSE;
}
}  // namespace

CLoadedList LoadRestaurantList(CListBox& list) {
    StoredList stored = ReadStoredList();
    for (const CString& name : stored.names)
        list.InsertString(-1, name);
    return {stored.section, stored.names, stored.cut};
}

void TellListCutAtLoad(CWnd* pOwner, const CLoadedList& loaded) {
    std::string text = "Storage buffer exhausted.  The list file holds more names than fit; the first " +
                       std::to_string(loaded.names.size()) + " were read, and saving will keep only those.";
    pOwner->MessageBox(text.c_str(), kBigListCaption, MB_OK | MB_ICONINFORMATION);
}

BOOL SaveRestaurantList(CWnd* pOwner, CListBox& list, const CLoadedList& loaded) {
    // One save at a time: held from the read below until the new list is on disk.
    CProfileSaveLock lock(g_strIniPath);
    if (!lock.IsHeld()) {
        TellNotSaved(pOwner, lock.Reason());
        return FALSE;
    }
    StoredList now = ReadStoredList();
    if (now.section == loaded.section)
        return WriteList(pOwner, list);
    // Another copy has saved since the load: its list, with this window's changes.
    CListBox merged;
    merged.Create(LBS_SORT);
    MergeListChanges(loaded.names, EntriesOf(list), now.names, merged);
    BOOL written = WriteList(pOwner, merged);
    merged.DestroyWindow();
    return written;
}
