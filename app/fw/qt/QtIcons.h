// The program's icons as Qt icons, loaded once and kept for the program's life.
#pragma once

#include "Afx.h"

#include <cstddef>

class QIcon;

// The icon resource nID (the program's own, AfxGetProgramIcon), or nullptr when the program has no such icon. It holds
// the same picture at 16, 32, 48, 64, 128 and 256 pixels, so that the window manager and the
// desktop draw it sharp at any scale.
const QIcon* QtLoadIcon(UINT nID);

// The bytes of res/icons/tablespin-all-sizes.ico, built into the program.
struct QtIconFile {
    const unsigned char* data;
    std::size_t size;
};
QtIconFile QtMainIconFile();

class QWidget;

// The icon a top-level window shows: `icon`, or the program's when it is given none. Until the
// window has been shown it is kept, for QtShowWithIcon to hand over.
void QtSetWindowIcon(QWidget& window, const QIcon& icon);

// Shows the window, and gives it its icon at the loop's next turn, a moment after.
// An icon the window (or the application) holds as the window is made is handed to the window
// system twice, every size each time, and all of it before the window appears
// (docs/architecture.md, "What it costs").
void QtShowWithIcon(QWidget& window);
