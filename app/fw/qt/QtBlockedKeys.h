// QtBlockedKeys: keys the X server sends to a window that cannot take them (the one a box blocks,
// a closed menu's) go to the window that has the focus once it takes keys: the box.
//
// Windows hands a queued key to the window that has the focus when the key is read; the X server
// sends it to the window that had the focus when it was typed. Keys typed just after a box opens
// (Esc at once after the menu's Return chose Fair Picks) therefore come to the window behind the
// box, until the window system has given the box the keyboard; and Qt drops, without a word, the
// keys of a window that a modal box blocks, before any event filter sees them. So it does with
// the keys that come to a window it no longer has: the menu's, just after its Return.
//
// What it covers:
//  [x] on the X platform, every key sent to a window that a modal box blocks, that is hidden or
//      that is gone is held back, and so is every key after it, whichever window it comes to, so
//      that they stay in their order
//  [x] once the focus is in a window that takes keys (the box, or the window behind once the box
//      has gone), the held keys are sent again, in order, to that window through the X server
//  [x] Wayland, where Qt's platform shows no filter its key events: QtWaylandBlockedKeys
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <xcb/xcb.h>

#include <vector>

class QWindow;

class QtBlockedKeys : public QObject, public QAbstractNativeEventFilter {
public:
    // For the application's life, on the X platform; elsewhere nothing is installed.
    static void Install();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    // While keys are held: the focus or a window's block has changed.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit QtBlockedKeys(QObject* parent) : QObject(parent) {}
    void Hold(const xcb_key_press_event_t* key, std::vector<xcb_key_press_event_t>::iterator at);
    void SendHeldToFocus();

    xcb_connection_t* m_connection = nullptr;
    std::vector<xcb_key_press_event_t> m_held;  // in the order they were typed
    int m_inFlight = 0;                          // keys sent again that have not come back yet
    int m_heldAgain = 0;                         // how many of m_held's first came back to be held again
};
