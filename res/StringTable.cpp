// The program's string table, for the framework's CString::LoadString.
#include "StringTable.h"

#include "resource.h"

namespace {
struct ResourceString {
    UINT id;
    LPCSTR text;
};

// The trailing comma turns each entry of StringTable.inc into one array element without further
// separators.
#define RESOURCE_STRING(id, text) {id, text},
const ResourceString kStrings[] = {
#include "StringTable.inc"
};
#undef RESOURCE_STRING
}  // namespace

// Searches in table order, so the first of two equal ids wins.
LPCSTR AfxFindResourceString(UINT id) {
    for (const ResourceString& entry : kStrings) {
        if (entry.id == id)
            return entry.text;
    }
    return nullptr;
}
