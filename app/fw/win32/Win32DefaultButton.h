// Win32DefaultButton: the dialog's default push button follows the keyboard focus, whichever way
// a push button gets it. Wine's dialog manager (Wine 8.0, Debian 12) moves it for Tab and arrow
// keys only: after a click or a mnemonic the focused button stays a plain one, and Enter goes to
// the dialog's default button instead of the focused one.
#pragma once

#include "Win32Platform.h"

namespace Win32DefaultButton {
// Called by a dialog's button after its own handling of WM_SETFOCUS or WM_KILLFOCUS.
void FollowFocus(HWND hButton, UINT message, WPARAM wParam);
}  // namespace Win32DefaultButton
