// The window state of the program's fixed-size windows: they are never shown maximised.
#pragma once

class QWidget;

// Called by each of the program's windows when its state has changed.
// A fixed-size window that has been made maximised (the maximise button the toolkit draws on
// Wayland, the compositor's keys, showMaximized) is shown afresh in its normal state, with its
// focus kept. A Wayland compositor requires a maximised window to take the size it configures,
// which a fixed-size window cannot, and ends a program whose window keeps its own size in that
// state; shown afresh, the window never draws a frame in the maximised state.
// Full screen is left alone: there a compositor allows a smaller window and centres it (and some
// shells put every window in full screen, so showing it afresh would only repeat). After any
// change of state the whole window is drawn again.
void QtWindowStateChanged(QWidget& window);
