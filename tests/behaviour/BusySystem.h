// System services for the tests of what arrives while the main dialog is busy in a spin: at one
// pause the test acts (queues input, posts or sends a message), and every pause then waits as
// the binding's own Sleep does (for no time), so that the binding decides what becomes of
// whatever waits meanwhile.
#pragma once

#include "RecordingSystem.h"

#include <functional>
#include <numeric>
#include <utility>
#include <vector>

class BusySystem : public RecordingSystem {
public:
    void Sleep(DWORD dwMilliseconds) override {
        RecordingSystem::Sleep(dwMilliseconds);
        if (Sleeps().size() == kActAtPause && duringPause)
            std::exchange(duringPause, nullptr)();
        BindingSleep(0);
    }

    // The binding's own Sleep, unrecorded: what a pause of the spin does.
    void BindingSleep(DWORD dwMilliseconds) { CSystemServices::Sleep(dwMilliseconds); }

    static constexpr std::size_t kActAtPause = 3;
    std::function<void()> duringPause;
};

// The sum of pauses[from, to).
inline DWORD SumOfPauses(const std::vector<DWORD>& pauses, std::size_t from, std::size_t to) {
    return std::accumulate(pauses.begin() + static_cast<std::ptrdiff_t>(from),
                           pauses.begin() + static_cast<std::ptrdiff_t>(to), DWORD{0});
}
