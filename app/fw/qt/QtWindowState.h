// The window state of the program's fixed-size windows: they are never shown maximised.
#pragma once

class QWidget;

// Called when window's state has changed: a fixed-size window that has been made maximised
// (the maximise button the toolkit draws on Wayland, a double click on its title bar, the
// compositor's keys, showMaximized) is shown afresh in its normal state, with its focus kept.
// A Wayland compositor requires a maximised window to take the size it configures, which a
// fixed-size window cannot, and ends a program whose window keeps its own size in that state;
// shown afresh, the window never draws a frame in the maximised state. Full screen is left
// alone: there the compositor allows a smaller window and centres it.
void QtKeepNormalState(QWidget& window);
