// Text into a caller's buffer the way Windows' functions that fill one do it.
#pragma once

#include "BaseTypes.h"

#include <cstring>
#include <string>

// Copies text and its NUL into buffer (size bytes): the length copied, or, when buffer is
// missing or too small, the size needed (the length plus one) and nothing copied.
inline DWORD CopyOut(const std::string& text, LPSTR buffer, DWORD size) {
    if (buffer == nullptr || text.size() + 1 > size)
        return static_cast<DWORD>(text.size() + 1);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}
