// The list file's writer: builds the section block from names given one at a time, in its own
// fixed buffer, with no file, list box or message.
#pragma once

#include "ListFileFormat.h"

class CListFileWriter {
public:
    // The block zero-filled, with "Items=" at its start.
    CListFileWriter();
    CListFileWriter(const CListFileWriter&) = delete;
    CListFileWriter& operator=(const CListFileWriter&) = delete;

    // Appends the name (length bytes, any length) to the line, after a "," when a name is
    // already there. False when the line would outgrow the block: the name is left out, and so
    // must every later one be; the caller then owes the user the "Storage buffer exhausted"
    // message.
    bool Append(LPCSTR name, int length);

    // The section block: the line "Items=" and the names, ended by its NUL and a second NUL.
    LPCSTR Block() const { return m_block; }

private:
    char m_block[kSectionBlockSize];
    int m_used;
    bool m_anyName = false;
};
