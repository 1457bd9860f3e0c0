// Commands that another program sends the main dialog during a spin (as automation tools and
// screen readers do, by SendMessage from their own process): each waits for the spin and is
// handled after it, while the sender's SendMessage returns 0 at once; the system's questions
// (here WM_GETTEXT) are answered during the spin.
#include "Win32Platform.h"

#include "BusySystem.h"
#include "DialogSession.h"

#include <chrono>
#include <string>

namespace {
struct Sent {
    DWORD result = 0;
    bool answeredDuringSpin = false;
};

// Runs CommandSender.exe (built beside this test program) on the dialog, and waits for it with
// the binding's own pauses, as the spin would.
Sent SendFromAnotherProcess(BusySystem& busy, HWND dialog, int control, UINT message, WPARAM wParam) {
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string exe(self);
    exe = exe.substr(0, exe.find_last_of("\\/") + 1) + "CommandSender.exe";
    std::string command = "\"" + exe + "\" " + std::to_string(reinterpret_cast<UINT_PTR>(dialog)) + " " +
                          std::to_string(control) + " " + std::to_string(message) + " " + std::to_string(wParam);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    Sent sent;
    if (!::CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        ADD_FAILURE() << "CommandSender.exe did not start";
        return sent;
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (::WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT && std::chrono::steady_clock::now() < giveUp)
        busy.BindingSleep(2);
    sent.answeredDuringSpin = ::WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
    ::GetExitCodeProcess(process.hProcess, &sent.result);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return sent;
}

class SentCommandTest : public DialogSession {
protected:
    void SetUp() override {
        DialogSession::SetUp();
        StoreList("a,b,c");
    }

    using Names = std::vector<std::string>;
    // Starts a spin (28 steps, 10322 ms; a second one: 28 steps, 11058 ms) with "d" typed in the
    // box, and sends the message from another process at its third pause.
    void SpinAndSend(int control, UINT message, WPARAM wParam, const std::function<void(Driver&)>& duringSpin,
                     const std::function<void(Driver&)>& afterSpin) {
        busy.randValues = {70 - 33, 8, 75 - 33, 8};
        busy.calls.clear();
        RunMainDialog([&](Driver& driver) {
            driver.Click(IDC_NEW_RESTAURANT);
            driver.Type("d");
            busy.duringPause = [&] {
                sent = SendFromAnotherProcess(busy, driver.Dialog().m_hWnd, control, message, wParam);
                duringSpin(driver);
            };
            driver.Click(IDC_SPIN);
            afterSpin(driver);
        });
    }

    BusySystem busy;
    Sent sent;
};

WPARAM Clicked(int id) { return MakeCommandWParam(static_cast<UINT>(id), BN_CLICKED); }

TEST_F(SentCommandTest, ASentAddWaitsForTheSpin) {
    std::size_t entriesDuringSpin = 0;
    SpinAndSend(
        0, WM_COMMAND, Clicked(IDC_ADD),
        [&](Driver& driver) { entriesDuringSpin = driver.ListEntries(IDC_RESTAURANT_LIST).size(); },
        [&](Driver& driver) {
            EXPECT_EQ(busy.Sleeps().size(), 28u);
            EXPECT_EQ(driver.Text(IDC_WINNER), "a");
            EXPECT_EQ(driver.ListEntries(IDC_RESTAURANT_LIST), (Names{"a", "b", "c", "d"}));
        });
    EXPECT_TRUE(sent.answeredDuringSpin);
    EXPECT_EQ(sent.result, 0u);
    EXPECT_EQ(entriesDuringSpin, 3u) << "the list did not change under the spin";
}

TEST_F(SentCommandTest, ASentSpinRunsAfterTheSpin) {
    SpinAndSend(
        0, WM_COMMAND, Clicked(IDC_SPIN), [](Driver&) {},
        [&](Driver&) {
            const std::vector<DWORD> pauses = busy.Sleeps();
            ASSERT_EQ(pauses.size(), 56u);
            EXPECT_EQ(SumOfPauses(pauses, 0, 28), 10322u) << "the first spin ran undisturbed to its end";
            EXPECT_EQ(SumOfPauses(pauses, 28, 56), 11058u);
        });
    EXPECT_TRUE(sent.answeredDuringSpin);
    EXPECT_EQ(sent.result, 0u);
}

// A click sent to Final comes after the spin's Final test: Spin stays enabled.
TEST_F(SentCommandTest, ASentClickOnFinalWaitsForTheSpin) {
    bool checkedDuringSpin = true;
    SpinAndSend(
        IDC_FINAL, BM_CLICK, 0, [&](Driver& driver) { checkedDuringSpin = driver.IsChecked(IDC_FINAL); },
        [&](Driver& driver) {
            EXPECT_EQ(busy.Sleeps().size(), 28u);
            EXPECT_TRUE(driver.IsChecked(IDC_FINAL));
            EXPECT_TRUE(driver.IsEnabled(IDC_SPIN));
        });
    EXPECT_TRUE(sent.answeredDuringSpin);
    EXPECT_FALSE(checkedDuringSpin);
}

TEST_F(SentCommandTest, ASentCloseClosesTheWindowAfterTheSpin) {
    for (auto [message, wParam] : {std::pair<UINT, WPARAM>{WM_SYSCOMMAND, SC_CLOSE}, {WM_CLOSE, 0}}) {
        SCOPED_TRACE(message == WM_CLOSE ? "WM_CLOSE" : "SC_CLOSE");
        bool openDuringSpin = false;
        SpinAndSend(
            0, message, wParam, [&](Driver& driver) { openDuringSpin = MainDialogOpen(driver); },
            [&](Driver& driver) {
                EXPECT_EQ(busy.Sleeps().size(), 28u);
                EXPECT_FALSE(MainDialogOpen(driver));
            });
        EXPECT_TRUE(sent.answeredDuringSpin);
        EXPECT_TRUE(openDuringSpin);
        EXPECT_TRUE(boxes.shown.empty()) << "nothing changed: no question";
    }
}

// What the system and assistive tools ask is answered at once, spin or not.
TEST_F(SentCommandTest, TheWindowTextIsAnsweredDuringTheSpin) {
    std::string title;
    SpinAndSend(
        0, WM_GETTEXT, 0, [&](Driver& driver) { title = driver.WindowTitle(); },
        [&](Driver&) { EXPECT_EQ(busy.Sleeps().size(), 28u); });
    EXPECT_TRUE(sent.answeredDuringSpin);
    EXPECT_EQ(sent.result, title.size());
}
}  // namespace
