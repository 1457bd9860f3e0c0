// Start-up benchmark: time from process start to the main window mapped on the X display, and
// the peak resident memory of that start, for Tablespin and for a minimal Qt 6 dialog built the
// same way. Tablespin connects to the sound server once its window is drawn, so its memory is
// also set beside the minimal dialog that connects the same way. Runs alternate between the
// programs; the figures are medians, printed beside the target (within 1.05 times the yardstick). A measurement, not a test: it never fails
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

void Report(const char* what, const char* unit, double program, const char* yardstickName, double yardstick) {
    ReportBeside(what, unit, program, yardstickName, yardstick, kTarget);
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

    constexpr int kPrograms = 3;
    const char* programs[kPrograms] = {TABLESPIN_EXE, MINIMAL_DIALOG_EXE, MINIMAL_DIALOG_SOUND_EXE};
    std::vector<double> mapped[kPrograms], painted[kPrograms];
    std::vector<long> peak[kPrograms];
    for (int run = 0; run < kPrograms * kRunsEach; ++run) {
        int which = run % kPrograms;  // alternate, so that all meet the same machine
        if (std::optional<WindowStart> start = MeasureWindowStart(display, programs[which], directory, kGiveUp)) {
            mapped[which].push_back(start->mappedMs);
            if (start->paintedMs >= 0)
                painted[which].push_back(start->paintedMs);
            peak[which].push_back(start->peakKb);
        }
    }
    std::filesystem::remove_all(directory);
    XCloseDisplay(display);
    if (mapped[0].empty() || mapped[1].empty() || mapped[2].empty()) {
        std::fprintf(stderr, "startup_bench: a program's window never appeared\n");
        return 1;
    }
    std::printf("start-up, medians of %zu, %zu and %zu runs\n", mapped[0].size(), mapped[1].size(), mapped[2].size());
    Report("process start to window mapped", "ms", Median(mapped[0]), "minimal dialog", Median(mapped[1]));
    if (!painted[0].empty() && !painted[1].empty())
        Report("process start to first paint", "ms", Median(painted[0]), "minimal dialog", Median(painted[1]));
    auto peakOf = [&](int which) { return static_cast<double>(Median(peak[which])); };
    Report("peak resident memory", "KiB", peakOf(0), "minimal dialog", peakOf(1));
    Report("peak resident memory, sound connected", "KiB", peakOf(0), "minimal dialog with sound", peakOf(2));
    return 0;
}
