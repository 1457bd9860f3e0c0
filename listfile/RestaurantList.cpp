// Reader and writer of the restaurant list file.
#include "RestaurantList.h"

#include "app/Globals.h"
#include "fw/CListBox.h"
#include "fw/Profile.h"

#include <cstring>

namespace {
constexpr LPCSTR kSection = "Restaurants";
constexpr char kItemsKey[] = "Items=";
constexpr int kKeyLength = 6;
// Up to this count the section holds nothing but the bare line "Items=".
constexpr DWORD kEmptySectionCount = 7;

// Appends each comma-separated field of value as a name, empty fields included. A plain byte
// search finds the commas a search by characters finds: ',' (0x2C) lies below every trail byte
// of the double-byte code pages and is never part of a UTF-8 sequence. Only a malformed name
// whose last byte is a lone lead byte would hide the comma after it from a character search.
void AppendNames(CListBox& list, const CString& value) {
    int start = 0;
    for (int comma = value.Find(',', start); comma >= 0; comma = value.Find(',', start)) {
        list.InsertString(-1, value.Mid(start, comma - start));
        start = comma + 1;
    }
    list.InsertString(-1, value.Mid(start));
}

// Appends name to the line being built; FALSE when the line would outgrow the block.
bool AppendToLine(char* block, int& used, bool separate, LPCSTR name, int length) {
    int room = used + (separate ? 1 : 0) + length + 2;  // 2: the NULs ending the line and the block
    if (room > kSectionBlockSize)
        return false;
    if (separate)
        block[used++] = ',';
    std::memcpy(block + used, name, static_cast<size_t>(length));
    used += length;
    return true;
}
}  // namespace

void LoadRestaurantList(CListBox& list) {
    char block[kSectionBlockSize] = {};
    DWORD count = GetPrivateProfileSectionA(kSection, block, kSectionBlockSize, g_strIniPath);
    if (count <= kEmptySectionCount)
        return;
    // The value starts after the six bytes of "Items="; the key itself is not compared.
    AppendNames(list, CString(block + kKeyLength));
}

BOOL SaveRestaurantList(CWnd* pOwner, CListBox& list) {
    int count = list.GetCount();
    char name[kNameBufferSize] = {};
    char block[kSectionBlockSize] = {};
    std::memcpy(block, kItemsKey, kKeyLength);
    int used = kKeyLength;
    bool written = false;
    for (int i = 0; i < count; ++i) {
        int length = list.GetTextLen(i);
        if (length < 0 || length >= kNameBufferSize)
            continue;
        list.GetText(i, name);
        if (!AppendToLine(block, used, written, name, length)) {
            pOwner->MessageBox("Storage buffer exhausted.  Truncating list.", "Really Big Restaurant List",
                               MB_OK | MB_ICONINFORMATION);
            break;
        }
        written = true;
    }
    return WritePrivateProfileSectionA(kSection, block, g_strIniPath);
}
