// The restaurant list file at g_strIniPath, between the main dialog's list box and the disk:
// the glue of the list file's reader and writer with the profile functions and the message box.
#pragma once

#include "fw/Afx.h"
#include "fw/CString.h"

#include <string>
#include <vector>

class CListBox;
class CWnd;

// What a load read, which the save that follows needs: the section as the file held it, to
// tell whether another program has saved the list since, and the names it gave the list box.
struct CLoadedList {
    std::string section;  // the section block's bytes up to the count GetPrivateProfileSectionA gave
    std::vector<CString> names;
    bool cut = false;  // the list did not fit the block: names holds the whole names that arrived
};

// Appends the stored names to the (empty) list box, in the file's order, selecting none.
// A missing file or section, or one holding only "Items=", leaves the list empty. A list too
// long for the section block loads as far as it arrived, without the name the cut falls in.
CLoadedList LoadRestaurantList(CListBox& list);
// For a list cut at load: an information box owned by pOwner saying how many names were read
// and that saving keeps only those.
void TellListCutAtLoad(CWnd* pOwner, const CLoadedList& loaded);

// Replaces the section with the list box's entries, in index order. When the file no longer
// holds what was loaded (another copy of the program has saved since), the list written is
// the file's list with this list box's changes since the load carried over (MergeListChanges).
// Names that do not fit the block are left out after one message owned by pOwner. When the
// file cannot be written, a message owned by pOwner names it and the system's reason, and the
// result is FALSE (the old file then stays as it was).
BOOL SaveRestaurantList(CWnd* pOwner, CListBox& list, const CLoadedList& loaded);
