// Lookup in the program's string table (the table itself lives in res/).
#pragma once

#include "Afx.h"

// The text of string resource id, or nullptr when the table has none.
LPCSTR AfxFindResourceString(UINT id);
