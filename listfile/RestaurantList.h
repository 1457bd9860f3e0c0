// The restaurant list file: an INI file at g_strIniPath whose section "Restaurants" holds the
// one line "Items=" followed by the names in list-box order, joined by ",".
#pragma once

#include "fw/Afx.h"

class CListBox;
class CWnd;

// Size of the section block both operations work in; a stored line is at most 2 bytes shorter.
constexpr int kSectionBlockSize = 20480;
// Size of the buffer one name is copied into: names of more than 255 bytes are not stored.
constexpr int kNameBufferSize = 256;

// Appends the stored names to the (empty) list box, in the file's order, selecting none.
// A missing file or section, or one holding only "Items=", leaves the list empty.
void LoadRestaurantList(CListBox& list);

// Replaces the section with the list box's entries, in index order. Entries longer than
// 255 bytes are left out; names that do not fit the block are left out after one message
// owned by pOwner. Returns FALSE when the file could not be written (the old file then stays).
BOOL SaveRestaurantList(CWnd* pOwner, CListBox& list);
