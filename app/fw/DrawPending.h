// AfxDrawPendingNow: what the windows have drawn so far, put on the screen at once.
#pragma once

// Puts what the windows have drawn so far on the screen now, as Sleep and Beep do before they
// wait (the Qt binding's list box leaves its view to them). Services that a test installs call
// it where the binding's own would wait, so that the test sees what the user would.
void AfxDrawPendingNow();
