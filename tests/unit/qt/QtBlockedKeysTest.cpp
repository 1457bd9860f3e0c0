// Keys the X server sends to a window that cannot take them: the window behind a box that has just
// opened, or a window that is gone. They reach the window that has the focus once it takes keys,
// in the order they were typed. The keys are sent through the X server as another client would,
// queued before the window they are for changes, so they come in after it, as keys typed quickly.
#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWindow>

#include <xcb/xcb.h>

#include <memory>

namespace {
xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The key code that gives keysym (a Latin-1 letter's keysym is its code) with no modifier.
xcb_keycode_t KeyCodeOf(xcb_keysym_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(Connection());
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto cookie = xcb_get_keyboard_mapping(Connection(), setup->min_keycode, static_cast<uint8_t>(count));
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> reply(
        xcb_get_keyboard_mapping_reply(Connection(), cookie, nullptr), &free);
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply.get());
    for (int code = 0; code < count; ++code)
        if (keysyms[code * reply->keysyms_per_keycode] == keysym)
            return static_cast<xcb_keycode_t>(setup->min_keycode + code);
    return 0;
}

// Each letter pressed and released, sent to the X window `to`.
void Type(const QWidget& to, const char* letters) {
    const auto window = static_cast<xcb_window_t>(to.winId());
    for (const char* letter = letters; *letter != '\0'; ++letter) {
        for (uint8_t type : {uint8_t{XCB_KEY_PRESS}, uint8_t{XCB_KEY_RELEASE}}) {
            xcb_key_press_event_t key{};
            key.response_type = type;
            key.detail = KeyCodeOf(static_cast<unsigned char>(*letter));
            key.root = xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
            key.event = window;
            key.same_screen = 1;
            xcb_send_event(Connection(), false, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&key));
        }
    }
    xcb_flush(Connection());
}

template <typename Condition>
bool WaitUntil(Condition condition) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// A window with a line that shows what was typed into it.
class TypingWindow : public QDialog {
public:
    explicit TypingWindow(QWidget* owner = nullptr) : QDialog(owner) {
        (new QVBoxLayout(this))->addWidget(&m_line);
        setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::NonModal);
    }
    QString Typed() const { return m_line.text(); }
    void Show() {
        show();
        activateWindow();
        m_line.setFocus();
    }
    // Shown, and given the keyboard by the window system.
    bool Open() {
        Show();
        return WaitUntil([this] { return QGuiApplication::focusWindow() == windowHandle(); });
    }

private:
    QLineEdit m_line;
};

class QtBlockedKeys : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_main.Open()); }
    TypingWindow m_main;
};

TEST_F(QtBlockedKeys, KeysTypedAheadOfABoxReachTheBoxInTheirOrder) {
    Type(m_main, "ab");  // still sent to the window behind
    TypingWindow box(&m_main);
    box.Show();
    Type(box, "cd");  // sent to the box before it has the keyboard
    EXPECT_TRUE(WaitUntil([&box] { return box.Typed() == "abcd"; })) << box.Typed().toStdString();
    EXPECT_EQ(m_main.Typed(), "");
}

TEST_F(QtBlockedKeys, KeysForAWindowThatIsGoneReachTheFocus) {
    auto gone = std::make_unique<QWidget>();
    gone->setAttribute(Qt::WA_ShowWithoutActivating);
    gone->show();
    ASSERT_TRUE(WaitUntil([&gone] { return gone->windowHandle()->isExposed(); }));
    Type(*gone, "xy");
    gone.reset();
    EXPECT_TRUE(WaitUntil([this] { return m_main.Typed() == "xy"; })) << m_main.Typed().toStdString();
}
}  // namespace
