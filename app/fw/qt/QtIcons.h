// The program's icons as Qt icons, loaded once and kept for the program's life.
#pragma once

#include "Afx.h"

#include <cstddef>

class QIcon;

// The icon resource nID (IDR_MAINFRAME), or nullptr when the program has no such icon. It holds
// the same picture at 16, 32, 48, 64, 128 and 256 pixels, so that the window manager and the
// desktop draw it sharp at any scale.
const QIcon* QtLoadIcon(UINT nID);

// The bytes of res/icons/tablespin-all-sizes.ico, built into the program.
struct QtIconFile {
    const unsigned char* data;
    std::size_t size;
};
QtIconFile QtMainIconFile();
