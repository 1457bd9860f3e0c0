// The list file's glue: the section through the profile functions, the names through the list box.
#include "RestaurantList.h"

#include "ListFileReader.h"
#include "ListFileWriter.h"
#include "app/Globals.h"
#include "fw/CListBox.h"
#include "fw/Profile.h"

void LoadRestaurantList(CListBox& list) {
    char block[kSectionBlockSize] = {};
    DWORD count = GetPrivateProfileSectionA(kListSection, block, kSectionBlockSize, g_strIniPath);
    ReadRestaurantNames(block, count, [&list](const CString& name) { list.InsertString(-1, name); });
}

BOOL SaveRestaurantList(CWnd* pOwner, CListBox& list) {
    int count = list.GetCount();
    char name[kNameBufferSize] = {};
    CListFileWriter writer;
    for (int i = 0; i < count; ++i) {
        int length = list.GetTextLen(i);
        if (!CListFileWriter::Holds(length))
            continue;
        list.GetText(i, name);
        if (!writer.Append(name, length)) {
            pOwner->MessageBox("Storage buffer exhausted.  Truncating list.", "Really Big Restaurant List",
                               MB_OK | MB_ICONINFORMATION);
            break;
        }
    }
    return WritePrivateProfileSectionA(kListSection, writer.Block(), g_strIniPath);
}
