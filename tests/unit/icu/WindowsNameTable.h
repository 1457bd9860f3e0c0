// The names whose Linux order is checked against Windows' own list box: accented letters of
// Western, Central and Northern Europe, ligatures, digits, symbols, spaces, hyphens and
// apostrophes, case twins, and names as restaurants have them.
#pragma once

#include <string>
#include <vector>

struct TableName {
    std::string text;  // UTF-8
    bool narrow;       // the entry holds the Windows-1252 bytes of text (ASCII: the same bytes)
};

// Each name once; a name representable in Windows-1252 also as those bytes.
std::vector<TableName> WindowsNameTable();

// The Windows-1252 bytes of UTF-8 text, or "" when a character is missing from the code page.
std::string Windows1252(const std::string& text);
// The bytes a list box entry holds for the name.
std::string EntryBytes(const TableName& name);
