// Start-up benchmark: time from process start to the main window mapped on the X display, and
// the peak resident memory of that start, for Tablespin and for a minimal Qt 6 dialog built the
// same way. Runs alternate between the two; the figures are medians, printed beside the target
// (Tablespin within 1.05 times the minimal dialog). A measurement, not a test: it never fails
// on a figure. Needs an X display (scripts/bench runs it under xvfb-run).
#include "WindowStart.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {
constexpr int kRunsEach = 25;
constexpr double kTarget = 1.05;
constexpr auto kGiveUp = std::chrono::seconds(20);

void Report(const char* what, const char* unit, double program, double yardstick) {
    double ratio = program / yardstick;
    std::printf("%-28s Tablespin %8.1f %s   minimal dialog %8.1f %s   ratio %.3f   target <= %.2f   %s\n", what,
                program, unit, yardstick, unit, ratio, kTarget, ratio <= kTarget ? "met" : "NOT met");
}
}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_bench: no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    std::filesystem::path directory = std::filesystem::temp_directory_path() / ("tablespin-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    std::ofstream(directory / "tablespin.ini") << "[Restaurants]\nItems=Pizza Palace,Golden Dragon,Taco Town\n";

    const char* programs[2] = {TABLESPIN_EXE, MINIMAL_DIALOG_EXE};
    std::vector<double> mapped[2];
    std::vector<long> peak[2];
    for (int run = 0; run < 2 * kRunsEach; ++run) {
        int which = run % 2;  // alternate, so that both meet the same machine
        if (std::optional<WindowStart> start = MeasureWindowStart(display, programs[which], directory, kGiveUp)) {
            mapped[which].push_back(start->mappedMs);
            peak[which].push_back(start->peakKb);
        }
    }
    std::filesystem::remove_all(directory);
    XCloseDisplay(display);
    if (mapped[0].empty() || mapped[1].empty()) {
        std::fprintf(stderr, "startup_bench: a program's window never appeared\n");
        return 1;
    }
    std::printf("start-up, medians of %zu and %zu runs\n", mapped[0].size(), mapped[1].size());
    Report("process start to window mapped", "ms", Median(mapped[0]), Median(mapped[1]));
    Report("peak resident memory", "KiB", static_cast<double>(Median(peak[0])), static_cast<double>(Median(peak[1])));
    return 0;
}
