// Win32LivelyWait: a wait on the thread's message queue for sent messages and paints only.
//
// Why this shape: the spin must not handle input, so the queue is never emptied the way a
// message loop empties it. PeekMessage with the PM_QS_PAINT filter takes WM_PAINT alone (sent
// messages are always answered inside PeekMessage); a second look with PM_NOREMOVE and
// PM_QS_POSTMESSAGE takes nothing but marks posted messages as seen, so that the wait below sleeps
// until something new arrives. Under Wine 8.0 (Debian 12) the same looks let the X11 driver
// answer the window manager (pings, close requests, which it turns into a posted SC_CLOSE that waits in the queue)
// and flush the window surfaces to the X server.
#include "Win32Platform.h"

#include "Win32LivelyWait.h"

namespace Win32LivelyWait {
namespace {
// A window whose WM_PAINT never validates it would come back at once: a bound on each serving.
constexpr int kMostPaintsAtOnce = 32;
// The queue wait ends this long before the deadline, and the rest is waited out on the clock:
// the queue wait counts whole milliseconds and may wake up to a millisecond late.
constexpr auto kPreciseTail = std::chrono::milliseconds(2);
constexpr DWORD kWakeFor = QS_SENDMESSAGE | QS_PAINT | QS_POSTMESSAGE;

void DispatchPaints() {
    MSG msg;
    for (int i = 0; i < kMostPaintsAtOnce && ::PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE | PM_QS_PAINT);
         ++i)
        ::DispatchMessageA(&msg);
}

// Marks what is posted as seen, so that the queue wait sleeps until something new comes.
void SeePostedMessages() {
    MSG msg;
    ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_POSTMESSAGE);
}

void WaitOutOnTheClock(Clock::time_point deadline) {
    while (Clock::now() < deadline)
        ::SwitchToThread();
}
}  // namespace

void ServeWindows() {
    ::GdiFlush();
    DispatchPaints();
    SeePostedMessages();
    ::GdiFlush();
}

void Until(Clock::time_point deadline) {
    ServeWindows();
    for (;;) {
        auto left = deadline - Clock::now();
        if (left <= kPreciseTail)
            break;
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(left - kPreciseTail);
        ::MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(wait.count()), kWakeFor, 0);
        ServeWindows();
    }
    WaitOutOnTheClock(deadline);
}
}  // namespace Win32LivelyWait
