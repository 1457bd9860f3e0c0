// The system services on Linux: the process's directory and path, a version of the NT family,
// Sleep that keeps the window alive without taking input, Beep through the tone player,
// and help through the desktop's file opener. Beep and Sleep put pending drawing on the screen
// first: the list box's LB_SETCURSEL leaves its view and drawing to them (QtListBox::SetCurSel).
#include "SystemServices.h"

#include "CopyOut.h"
#include "DrawPending.h"
#include "PreciseWait.h"
#include "PulseTonePlayer.h"
#include "QtHelp.h"
#include "QtQueueRules.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace {
// How long Sleep waits between two looks at the window system's events.
constexpr auto kSleepSlice = std::chrono::milliseconds(5);

}  // namespace

DWORD CSystemServices::GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer) {
    std::error_code error;
    std::string directory = std::filesystem::current_path(error).string();
    return error ? 0 : CopyOut(directory, lpBuffer, nBufferLength);
}

DWORD CSystemServices::GetModuleFileNameA(LPSTR lpFilename, DWORD nSize) {
    if (lpFilename == nullptr || nSize == 0)
        return 0;
    char path[4096] = {};
    ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    std::string cut(path, length > 0 ? static_cast<size_t>(length) : 0);
    cut.resize(std::min<size_t>(cut.size(), nSize - 1));
    return CopyOut(cut, lpFilename, nSize);
}

// Windows 10 (major 10, minor 0, build 19041): the NT family, top bit clear.
DWORD CSystemServices::GetVersion() { return (19041u << 16) | 0x000Au; }

// What was drawn before the call is on the screen before the pause begins. During the pause
// the window keeps painting and answering the window manager and assistive tools, but no
// handler of the program runs: clicks, keys and posted messages that arrive wait, in order,
// until the running handler has returned (QtQueueRules).
void CSystemServices::Sleep(DWORD dwMilliseconds) {
    AfxDrawPendingNow();
    QtQueueRules::Wait wait;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(dwMilliseconds);
    for (;;) {
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        auto left = deadline - std::chrono::steady_clock::now();
        if (left <= kSleepSlice) {
            WaitPreciselyUntil(deadline);
            return;
        }
        std::this_thread::sleep_for(kSleepSlice);
    }
}

// Pending drawing is done while the tone plays, so it costs the step no time of its own.
BOOL CSystemServices::Beep(DWORD dwFreq, DWORD dwDuration) {
    PulseTonePlayer::Instance().Play(dwFreq, dwDuration, AfxDrawPendingNow);
    return TRUE;
}

// The connection to the sound server starts on the tone player's own thread.
void CSystemServices::PrepareBeep() { PulseTonePlayer::Instance().StartConnecting(); }

// Linux has no WinHelp engine: the program's help page opens at the context's section.
BOOL CSystemServices::WinHelpA(LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData) {
    return QtHelp::Open(lpszHelp, uCommand, dwData);
}
