// The program's icons as Qt icons, loaded once and kept for the program's life.
#pragma once

#include "Afx.h"

#include <cstddef>

class QIcon;

// The icon resource nID (IDR_MAINFRAME), or nullptr when the program has no such icon.
const QIcon* QtLoadIcon(UINT nID);

// The PNG bytes of IDR_MAINFRAME's picture of size x size pixels (16, 32, 256), built into the
// program from res/icons; {nullptr, 0} for another size.
struct QtIconBytes {
    const unsigned char* data;
    std::size_t size;
};
QtIconBytes QtIconData(int size);
