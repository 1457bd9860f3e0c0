// The main window as it first appears: however soon it is on screen, it is first painted with the
// list's names and its own texts in place, never as its template alone had it.
#include "Win32Platform.h"

#include "DialogSession.h"

#include <string>

namespace {
// The list box and the winner field as the list box's first WM_PAINT was taken from the queue.
struct FirstPaint {
    bool seen = false;
    bool dialogOnScreen = false;
    int entries = -1;
    std::wstring winner;
};
FirstPaint g_firstPaint;

LRESULT CALLBACK BeforeDispatch(int code, WPARAM removed, LPARAM lParam) {
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && removed == PM_REMOVE && msg->message == WM_PAINT && !g_firstPaint.seen &&
        ::GetDlgCtrlID(msg->hwnd) == IDC_RESTAURANT_LIST) {
        HWND dialog = ::GetParent(msg->hwnd);
        g_firstPaint.seen = true;
        g_firstPaint.dialogOnScreen = ::IsWindowVisible(dialog) != FALSE;
        g_firstPaint.entries = static_cast<int>(::SendMessageW(msg->hwnd, LB_GETCOUNT, 0, 0));
        wchar_t text[64] = {};
        ::GetDlgItemTextW(dialog, IDC_WINNER, text, 64);
        g_firstPaint.winner = text;
    }
    return ::CallNextHookEx(nullptr, code, removed, lParam);
}

// Handles the queue, as the modal loop would, until the list box has been painted.
void HandleMessagesUntilFirstPaint() {
    for (int turn = 0; turn < 400 && !g_firstPaint.seen; ++turn) {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::Sleep(5);
    }
}

class FirstPaintTest : public DialogSession {
protected:
    void SetUp() override {
        DialogSession::SetUp();
        g_firstPaint = {};
        hook = ::SetWindowsHookExW(WH_GETMESSAGE, &BeforeDispatch, nullptr, ::GetCurrentThreadId());
        ASSERT_NE(hook, nullptr);
    }
    void TearDown() override { ::UnhookWindowsHookEx(hook); }

    HHOOK hook = nullptr;
};

TEST_F(FirstPaintTest, TheMainWindowIsFirstPaintedWithTheListAndItsOwnTexts) {
    StoreList("Noodle Bar,Deli");
    RunMainDialog([](Driver& driver) {
        HandleMessagesUntilFirstPaint();
        driver.PressKey(KeyEscape);
    });
    ASSERT_TRUE(g_firstPaint.seen);
    EXPECT_TRUE(g_firstPaint.dialogOnScreen);
    EXPECT_EQ(g_firstPaint.entries, 2);
    EXPECT_EQ(g_firstPaint.winner, L"") << "the template's placeholder, not the window's first text";
}
}  // namespace
