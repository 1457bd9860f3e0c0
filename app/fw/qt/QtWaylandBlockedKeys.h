// QtWaylandBlockedKeys: on Wayland, the keys the compositor sends to a window that a modal box
// blocks go to the box.
//
// The compositor sends keys to the window that had the keyboard when they were typed: those typed
// just after a box opens (Esc at once after the menu's Return chose Fair Picks) come to the window
// behind it, until the compositor has given the box the keyboard. Qt drops the keys of a window a
// modal box blocks before any event filter sees them, and its Wayland platform shows no filter its
// raw key events (on X, QtBlockedKeys does this job through the X connection). The keys are given
// to the box as Qt takes them from the platform's queue, before it looks at the window's block,
// so they keep their order.
#pragma once

#include <qpa/qwindowsysteminterface_p.h>

class QtWaylandBlockedKeys : public QWindowSystemEventHandler {
public:
    // For the application's life, on the Wayland platform; elsewhere nothing is installed.
    static void Install();

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override;
};
