// Win32DialogFit: the font size at which a dialog fits the work area of the screen it opens on, at
// that screen's scale (the program is per-monitor DPI aware): the template's own, or smaller, so
// that a window too big for a small screen with large fonts shrinks as a whole, every control
// with its font, and nothing is cut off.
#pragma once

#include "Win32Platform.h"

#include "DialogTemplate.h"

namespace Win32DialogFit {
// The point size for the template's font; owner (or nullptr) chooses the screen, else the primary.
int PointSize(const DialogTemplate& source, HWND owner);
}  // namespace Win32DialogFit
