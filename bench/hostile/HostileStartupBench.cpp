// Hostile-file start-up benchmark: time from process start to the main window mapped on the X
// display, and the peak resident memory of that start, for Tablespin on each hostile list file
// (written by tests/hostile/make-hostile-files.sh) against a normal list file. Rounds start
// every case once, in an order that turns from round to round; the figures are medians, each
// printed beside its target (within 1.10 times the normal file's). A measurement, not a test:
// it never fails on a figure. Needs an X display (scripts/bench runs it under xvfb-run).
#include "WindowStart.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {
namespace fs = std::filesystem;

constexpr int kRounds = 11;
constexpr double kTarget = 1.10;
constexpr auto kGiveUp = std::chrono::seconds(30);

// The directories the generator writes; the first is the normal file every other is held to.
const char* const kCases[] = {"normal", "noise", "nul", "one-mb-line", "no-newline", "directory", "sparse",
                              "late-section"};
constexpr std::size_t kCaseCount = sizeof kCases / sizeof kCases[0];

struct Samples {
    std::vector<double> mappedMs;
    std::vector<double> paintedMs;
    std::vector<long> peakKb;
};

// Every case once per round, the first case of a round turning, so that no case always
// follows the same one; round 0 warms the caches and is not counted.
std::vector<Samples> Measure(Display* display, const fs::path& files) {
    std::vector<Samples> samples(kCaseCount);
    for (int round = 0; round <= kRounds; ++round) {
        for (std::size_t k = 0; k < kCaseCount; ++k) {
            std::size_t which = (k + static_cast<std::size_t>(round)) % kCaseCount;
            std::optional<WindowStart> start = MeasureWindowStart(display, TABLESPIN_EXE, files / kCases[which], kGiveUp);
            if (!start)
                std::fprintf(stderr, "hostile_startup_bench: no window with %s\n", kCases[which]);
            else if (round > 0) {
                samples[which].mappedMs.push_back(start->mappedMs);
                if (start->paintedMs >= 0)
                    samples[which].paintedMs.push_back(start->paintedMs);
                samples[which].peakKb.push_back(start->peakKb);
            }
        }
    }
    return samples;
}

void ReportFigure(const char* what, const char* unit, double figure, double normal) {
    double ratio = figure / normal;
    std::printf("  %-14s %9.1f %-3s  normal %9.1f %-3s  ratio %6.3f  target <= %.2f  %s\n", what, figure, unit, normal,
                unit, ratio, kTarget, ratio <= kTarget ? "met" : "NOT met");
}

// Prints every case's medians beside the normal file's; false when a case has no figures.
bool Report(const std::vector<Samples>& samples) {
    const Samples& normal = samples[0];
    if (normal.mappedMs.empty())
        return false;
    double normalMs = Median(normal.mappedMs);
    double normalKb = static_cast<double>(Median(normal.peakKb));
    bool complete = true;
    for (std::size_t which = 1; which < kCaseCount; ++which) {
        const Samples& these = samples[which];
        std::printf("%s, medians of %zu runs (normal: %zu)\n", kCases[which], these.mappedMs.size(), normal.mappedMs.size());
        if (these.mappedMs.empty()) {
            std::printf("  no run showed the window\n");
            complete = false;
            continue;
        }
        ReportFigure("start to window", "ms", Median(these.mappedMs), normalMs);
        if (!these.paintedMs.empty() && !normal.paintedMs.empty())
            ReportFigure("start to paint", "ms", Median(these.paintedMs), Median(normal.paintedMs));
        ReportFigure("peak resident", "KiB", static_cast<double>(Median(these.peakKb)), normalKb);
    }
    return complete;
}
}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "hostile_startup_bench: no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    fs::path files = fs::temp_directory_path() / ("tablespin-hostile-" + std::to_string(getpid()));
    std::string generate = std::string("'") + MAKE_HOSTILE_FILES + "' '" + files.string() + "'";
    if (std::system(generate.c_str()) != 0) {
        std::fprintf(stderr, "hostile_startup_bench: could not write the hostile files\n");
        fs::remove_all(files);
        return 1;
    }
    std::vector<Samples> samples = Measure(display, files);
    fs::remove_all(files);
    XCloseDisplay(display);
    return Report(samples) ? 0 : 1;
}
