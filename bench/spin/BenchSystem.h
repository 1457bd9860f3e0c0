// System services for the spin benchmark: the binding's own Sleep and Beep, timed step by step,
// with rand fed so that a chosen start combination runs.
#pragma once

#include "fw/SystemServices.h"

#include <chrono>
#include <deque>
#include <vector>

class BenchSystem : public CSystemServices {
public:
    using Clock = std::chrono::steady_clock;

    // One step of a spin: its tone, then its pause.
    struct Step {
        Clock::time_point toneStart, toneEnd, pauseStart, pauseEnd;
        DWORD pause = 0;
    };

    BenchSystem();   // installs itself
    ~BenchSystem() override;

    // The next two numbers rand returns.
    void Feed(int first, int second) { m_randValues = {first, second}; }

    void Sleep(DWORD dwMilliseconds) override;
    BOOL Beep(DWORD dwFreq, DWORD dwDuration) override;
    int rand() override;

    std::vector<Step> steps;

private:
    std::deque<int> m_randValues;
    CSystemServices* m_pPrevious;
};
