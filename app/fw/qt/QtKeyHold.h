// QtKeyHold: keys that come after a menu has closed but before the command chosen in it has run
// are held, and posted again once it runs, so that a window the command opens (the About box)
// gets them as keys typed ahead of it (QtTypeAhead). Without it the menu's own loop handed them
// to the window behind as it ended: Shift+F10, Down, Return, Esc typed at once quit the program.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <memory>
#include <utility>
#include <vector>

class QKeyEvent;
class QWidget;

class QtKeyHold : public QObject {
public:
    // Holds the keys to the program's windows from when the menu is hidden.
    explicit QtKeyHold(const QWidget& menu);
    ~QtKeyHold() override;
    QtKeyHold(const QtKeyHold&) = delete;
    QtKeyHold& operator=(const QtKeyHold&) = delete;

    // Holds no more; the keys held go, in order, to the window that has the focus once the event
    // loop runs again (the command's window, or the one they came to), and at the latest when the
    // hold ends.
    void Release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    void Deliver();
    QWindow* Receiver(QWindow* cameTo) const;

    const QWidget& m_menu;
    bool m_holding = true;
    std::vector<std::pair<QPointer<QWindow>, std::unique_ptr<QKeyEvent>>> m_held;
};
