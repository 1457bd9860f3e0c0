// System services for the spin benchmark.
#include "BenchSystem.h"

BenchSystem::BenchSystem() : m_pPrevious(AfxSetSystem(this)) {}

BenchSystem::~BenchSystem() { AfxSetSystem(m_pPrevious); }

// Each step sounds its tone first, so a tone opens a new step.
BOOL BenchSystem::Beep(DWORD dwFreq, DWORD dwDuration) {
    Step step;
    step.toneStart = Clock::now();
    BOOL result = CSystemServices::Beep(dwFreq, dwDuration);
    step.toneEnd = Clock::now();
    steps.push_back(step);
    return result;
}

void BenchSystem::Sleep(DWORD dwMilliseconds) {
    Clock::time_point start = Clock::now();
    CSystemServices::Sleep(dwMilliseconds);
    if (steps.empty())
        return;
    steps.back().pauseStart = start;
    steps.back().pauseEnd = Clock::now();
    steps.back().pause = dwMilliseconds;
}

int BenchSystem::rand() {
    if (m_randValues.empty())
        return CSystemServices::rand();
    int value = m_randValues.front();
    m_randValues.pop_front();
    return value;
}
