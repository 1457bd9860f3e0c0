// The program's icons as Qt icons, loaded once and kept for the program's life.
#pragma once

#include "Afx.h"

#include <cstddef>

class QIcon;

// The icon resource nID (IDR_MAINFRAME), or nullptr when the program has no such icon.
const QIcon* QtLoadIcon(UINT nID);

// The bytes of res/tablespin.ico, built into the program.
struct QtIconFile {
    const unsigned char* data;
    std::size_t size;
};
QtIconFile QtMainIconFile();
