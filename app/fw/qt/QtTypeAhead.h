// QtTypeAhead: the keys typed after a box is opened but before it has the keyboard go to the box,
// as Windows gives queued keys to the window that has the focus when they are read. Without it a
// quick Esc, Enter would answer the save question's Enter in the main window behind it (a spin,
// or "Nothing to add."), since the window system sends the keys to the main window until the box
// has been given the keyboard.
#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

class QtTypeAhead : public QObject {
public:
    // Watches the application's key events for box, shown next, until it is first active, or
    // until a mouse button is pressed on another window (the user then chose that window), and
    // takes the keys of the windows a modal box blocks for as long as it is up. Only
    // the innermost of nested ones forwards: keys typed ahead of a box opened from a dialog that
    // is still waiting for the keyboard are the box's.
    explicit QtTypeAhead(QWidget& box);
    ~QtTypeAhead() override;
    QtTypeAhead(const QtTypeAhead&) = delete;
    QtTypeAhead& operator=(const QtTypeAhead&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether watched belongs to another window of the program than the box (popups aside).
    bool IsElsewhere(const QObject* watched) const;
    bool TakesKeysOf(const QObject* watched) const;
    void Forward(const QKeyEvent& key);

    QWidget& m_box;
    QtTypeAhead* m_outer;
    bool m_done = false;
};
