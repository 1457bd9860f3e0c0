// Finding the Linux program's main window and its Spin button from inside its modal loop,
// once the window has settled on the display: what the spin benchmarks share.
#pragma once

class QAbstractButton;
class QWidget;

// The visible top-level window titled "Tablespin", or nullptr.
QWidget* QtMainWindow();
// The window's "&Spin The Tablespin" button, or nullptr.
QAbstractButton* QtSpinButton(QWidget* window);
// Handles events for half a second, so the window is mapped and drawn before anything is timed.
void QtSettleOnDisplay();
