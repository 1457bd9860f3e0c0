// One start of a program on the X display: the time from process start to its first window
// being mapped and to the window's first paint (what a user first sees of it: a window mapped
// before it draws shows nothing yet), and the peak resident memory of that start. Shared by the
// start-up benchmarks.
#pragma once

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

struct WindowStart {
    double mappedMs;
    double paintedMs;  // negative when no paint came before the program was stopped
    long peakKb;
};

// Starts exe in directory (its output silenced), waits up to giveUp for a top-level window
// larger than 1 x 1, lets it run a little longer so its first paint counts, then stops it.
// The display must have selected SubstructureNotifyMask on its root window.
// Nothing when no window appeared.
std::optional<WindowStart> MeasureWindowStart(Display* display, const char* exe, const std::filesystem::path& directory,
                                              std::chrono::seconds giveUp);
// The same for a command line: the program and its arguments (a loader such as Wine, and the
// program it runs).
std::optional<WindowStart> MeasureWindowStart(Display* display, const std::vector<const char*>& command,
                                              const std::filesystem::path& directory, std::chrono::seconds giveUp);

// Prints one figure of the program beside the yardstick's, their ratio and whether it is within
// target times the yardstick.
void ReportBeside(const char* what, const char* unit, double program, const char* yardstickName, double yardstick,
                  double target);

template <class T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
