// WineSpinProcess: the Windows side of the benchmark (WineSpinSubject.exe) running under Wine on
// this program's X display, in a Wine prefix of the benchmark's own, spoken to over its stdin and
// stdout; its clock is matched to ours so that its step times line up with the read-backs.
#pragma once

#include "SpinRecord.h"

#include <cstdint>
#include <string>
#include <sys/types.h>

class WineSpinProcess {
public:
    WineSpinProcess(const std::string& exe, const std::string& prefix);
    ~WineSpinProcess();
    WineSpinProcess(const WineSpinProcess&) = delete;
    WineSpinProcess& operator=(const WineSpinProcess&) = delete;

    bool Started() const { return m_pid > 0; }

    // Opens the main dialog for a spin from startDelay ms with factor 1.02 + 0.01 r and returns
    // once its window is on the screen; box gets the list's inside, in screen pixels.
    bool Open(int startDelay, int r, SpinRecord::Box& box);
    // Runs the opened dialog's spin to its end; times on our steady clock, in nanoseconds.
    bool Spin(SpinRecord& record);

private:
    bool ReadLine(std::string& line);
    void WriteLine(const std::string& line);
    // The subject's clock minus ours, from the reading with the shortest round trip.
    std::int64_t ClockOffset();

    pid_t m_pid = -1;
    int m_toChild = -1;
    int m_fromChild = -1;
    std::string m_buffer;
};
