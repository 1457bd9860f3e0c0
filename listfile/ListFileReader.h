// The list file's reader: the names of a section block, with no file, list box or message.
#pragma once

#include "fw/CString.h"

#include <functional>

// Calls onName with each name of block, in the file's order. block: the section block as
// GetPrivateProfileSectionA fills it; count: that call's result. A count of 7 or less (no
// file, no section, or only "Items=") gives no name. Otherwise the value starts at the block's
// seventh byte, whatever the first six hold, and runs to the next NUL; it is split at every
// ",", so k commas give k + 1 names, empty ones included, nothing trimmed, no length limit.
void ReadRestaurantNames(LPCSTR block, DWORD count, const std::function<void(const CString&)>& onName);
