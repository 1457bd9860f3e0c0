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
// Whether the window that the dialog manager made fits the work area of the screen it opens on
// (its owner's, else the primary): measured, as the cheaper way for the usual dialog that does;
// one that does not is made again at PointSize.
bool Fits(HWND hDlg);
}  // namespace Win32DialogFit
