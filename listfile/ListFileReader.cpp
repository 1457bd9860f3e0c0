// The list file's reader: the "Items=" value of a section block, split at its commas.
#include "ListFileReader.h"

#include "ListFileFormat.h"

namespace {
// Up to this count the section holds nothing but the bare line "Items=".
constexpr DWORD kEmptySectionCount = 7;
}  // namespace

// A plain byte search finds the commas a search by characters finds: ',' (0x2C) lies below
// every trail byte of the double-byte code pages and is never part of a UTF-8 sequence. Only a
// malformed name whose last byte is a lone lead byte would hide the comma after it from a
// character search.
void ReadRestaurantNames(LPCSTR block, DWORD count, const std::function<void(const CString&)>& onName) {
    if (count <= kEmptySectionCount)
        return;
    CString value(block + kItemsKeyLength);
    int start = 0;
    for (int comma = value.Find(',', start); comma >= 0; comma = value.Find(',', start)) {
        onName(value.Mid(start, comma - start));
        start = comma + 1;
    }
    onName(value.Mid(start));
}
