// Kernel services for the spin benchmark.
#include "BenchKernel.h"

BenchKernel::BenchKernel() : m_pPrevious(AfxSetKernel(this)) {}

BenchKernel::~BenchKernel() { AfxSetKernel(m_pPrevious); }

// Each step sounds its tone first, so a tone opens a new step.
BOOL BenchKernel::Beep(DWORD dwFreq, DWORD dwDuration) {
    Step step;
    step.toneStart = Clock::now();
    BOOL result = CKernelServices::Beep(dwFreq, dwDuration);
    step.toneEnd = Clock::now();
    steps.push_back(step);
    return result;
}

void BenchKernel::Sleep(DWORD dwMilliseconds) {
    Clock::time_point start = Clock::now();
    CKernelServices::Sleep(dwMilliseconds);
    if (steps.empty())
        return;
    steps.back().pauseStart = start;
    steps.back().pauseEnd = Clock::now();
    steps.back().pause = dwMilliseconds;
}

int BenchKernel::rand() {
    if (m_randValues.empty())
        return CKernelServices::rand();
    int value = m_randValues.front();
    m_randValues.pop_front();
    return value;
}
