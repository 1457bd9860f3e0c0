// The section reader's output: the block of NUL-ended lines and one more NUL that the caller
// of GetPrivateProfileSectionA gets, with the count and the cut that Windows gives.
#pragma once

#include "BaseTypes.h"

#include <cstddef>
#include <string>

namespace ini {

class SectionBlock {
public:
    // block: size bytes of the caller's (size at least 2).
    SectionBlock(LPSTR block, DWORD size) : m_block(block), m_size(size) {}

    // Adds a line; false when it did not fit whole: it is then cut, the block ends in two
    // NULs and is full.
    bool Add(const std::string& line);
    // Ends the block; returns the count: the bytes placed, each line's NUL counted and the
    // last NUL not; size - 2 for a cut block and for one filled to its last byte.
    DWORD Finish();

private:
    LPSTR m_block;
    std::size_t m_size;
    std::size_t m_used = 0;
    bool m_cut = false;
};

}  // namespace ini
