// The restaurant list file at g_strIniPath, between the main dialog's list box and the disk:
// the glue of the list file's reader and writer with the profile functions and the message box.
#pragma once

#include "fw/Afx.h"
#include "fw/CString.h"

#include <string>
#include <vector>

class CListBox;
class CWnd;

// The list as a read of the file found it: what a load gives the window, and what a save reads
// again to tell whether another copy of the program has saved the list since. After a save it
// is what that save wrote, so that a second save from the same window starts from there.
struct CLoadedList {
    std::string section;  // the section block's bytes up to the count GetPrivateProfileSectionA gave
    std::vector<CString> names;
    bool cut = false;  // the list did not fit the block: names holds the whole names that arrived
    std::string unreadable;  // at load: why the file could not be read (empty when it could, or is gone)
    std::string unrecovered;  // at load: why a save that died half-way could not be finished (empty: none)
};

// The list box's entries, in index order.
std::vector<CString> ListEntries(const CListBox& list);

// Appends the stored names to the (empty) list box, in the file's order, selecting none.
// A missing file or section, or one holding only "Items=", leaves the list empty. A list too
// long for the section block loads as far as it arrived, without the name the cut falls in.
CLoadedList LoadRestaurantList(CListBox& list);
// For a list cut at load: an information box owned by pOwner saying how many names were read
// and what saving will do with them.
void TellListCutAtLoad(CWnd* pOwner, const CLoadedList& loaded);
// For a list file that could not be read at load (the window then opens with no names): a box
// owned by pOwner naming the file and the reason, so that an empty list is never taken for it.
void TellListUnreadableAtLoad(CWnd* pOwner, const CLoadedList& loaded);
// For a save that died half-way and that the start could not finish: a box owned by pOwner
// naming the file and the reason (the window shows the list as the file holds it).
void TellListUnrecoveredAtLoad(CWnd* pOwner, const CLoadedList& loaded);

// Replaces the section with the list box's entries, in index order, and makes loaded what it
// wrote. The file is read again first: when it no longer holds what loaded holds (another copy
// of the program has saved since), the list written is the file's list with this list box's
// changes since then carried over (MergeListChanges), and the list box then shows that list;
// when the file or its section is gone, the list box's whole list is written; when the file cannot be read, nothing is written.
// Names that do not fit the block are left out after one message owned by pOwner, shown while
// the list's save lock is given back (the save then reads the file again). While another copy's
// save holds the lock, the wait cursor shows that this one waits. When the
// file cannot be read or written, a message owned by pOwner names it and the system's reason,
// and the result is FALSE (the old file then stays as it was, and so does loaded).
BOOL SaveRestaurantList(CWnd* pOwner, CListBox& list, CLoadedList& loaded);
