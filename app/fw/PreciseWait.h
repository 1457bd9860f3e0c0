// PreciseWait: waiting until a moment on the steady clock without oversleeping it.
#pragma once

#include <chrono>
#include <thread>

// Sleeps until shortly before deadline and spins through the rest: a sleeping thread wakes late
// (timer slack, scheduling), and a spin step would repeat the lateness at every step.
inline void WaitPreciselyUntil(std::chrono::steady_clock::time_point deadline) {
    constexpr auto kSpinMargin = std::chrono::microseconds(250);
    if (deadline - std::chrono::steady_clock::now() > kSpinMargin)
        std::this_thread::sleep_until(deadline - kSpinMargin);
    while (std::chrono::steady_clock::now() < deadline) {
    }
}
