// Kernel services for the spin benchmark: the binding's own Sleep and Beep, timed step by step,
// with rand fed so that a chosen start combination runs.
#pragma once

#include "fw/KernelServices.h"

#include <chrono>
#include <deque>
#include <vector>

class BenchKernel : public CKernelServices {
public:
    using Clock = std::chrono::steady_clock;

    // One step of a spin: its tone, then its pause.
    struct Step {
        Clock::time_point toneStart, toneEnd, pauseStart, pauseEnd;
        DWORD pause = 0;
    };

    BenchKernel();   // installs itself
    ~BenchKernel() override;

    // The next two numbers rand returns.
    void Feed(int first, int second) { m_randValues = {first, second}; }

    void Sleep(DWORD dwMilliseconds) override;
    BOOL Beep(DWORD dwFreq, DWORD dwDuration) override;
    int rand() override;

    std::vector<Step> steps;

private:
    std::deque<int> m_randValues;
    CKernelServices* m_pPrevious;
};
