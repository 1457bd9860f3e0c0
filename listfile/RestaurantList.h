// The restaurant list file at g_strIniPath, between the main dialog's list box and the disk:
// the glue of the list file's reader and writer with the profile functions and the message box.
#pragma once

#include "fw/Afx.h"

class CListBox;
class CWnd;

// Appends the stored names to the (empty) list box, in the file's order, selecting none.
// A missing file or section, or one holding only "Items=", leaves the list empty.
void LoadRestaurantList(CListBox& list);

// Replaces the section with the list box's entries, in index order. Entries longer than
// 255 bytes are left out; names that do not fit the block are left out after one message
// owned by pOwner. Returns FALSE when the file could not be written (the old file then stays).
BOOL SaveRestaurantList(CWnd* pOwner, CListBox& list);
