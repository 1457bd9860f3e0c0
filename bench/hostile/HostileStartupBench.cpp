// Hostile-file start-up benchmark: time from process start to the main window mapped on the X
// display, and the peak resident memory of that start, for Tablespin on each hostile list file
// (written by tests/hostile/make-hostile-files.sh) against a normal list file. Rounds start
// every case once, in an order that turns from round to round; the figures are medians, each
// printed beside its target (within 1.10 times the normal file's). A measurement, not a test:
// it never fails on a figure. Needs an X display (scripts/bench runs it under xvfb-run).
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kRounds = 11;
constexpr double kTarget = 1.10;
// After the window is mapped the program runs a little longer, so its first paint is counted.
constexpr auto kSettle = std::chrono::milliseconds(300);
constexpr auto kGiveUp = std::chrono::seconds(30);

// The directories the generator writes; the first is the normal file every other is held to.
const char* const kCases[] = {"normal", "noise", "nul", "one-mb-line", "no-newline", "directory"};
constexpr std::size_t kCaseCount = sizeof kCases / sizeof kCases[0];

struct Start {
    double mappedMs;
    long peakKb;
};

struct Samples {
    std::vector<double> mappedMs;
    std::vector<long> peakKb;
};

// Waits for a top-level window larger than 1 x 1 to be mapped; false after kGiveUp.
bool WaitForMap(Display* display, Clock::time_point started) {
    int fd = ConnectionNumber(display);
    while (Clock::now() - started < kGiveUp) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify)
                continue;
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, event.xmap.window, &attributes) && attributes.width > 1)
                return true;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait = {0, 2000};
        select(fd + 1, &readable, nullptr, nullptr, &wait);
    }
    return false;
}

// The child: in directory, its output silenced (Qt's notes would drown the figures), the program.
[[noreturn]] void StartProgram(const fs::path& directory) {
    int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    if (chdir(directory.c_str()) == 0)
        execl(TABLESPIN_EXE, TABLESPIN_EXE, static_cast<char*>(nullptr));
    _exit(127);
}

// One start of the program in directory: the time to its window and its peak memory.
std::optional<Start> RunOnce(Display* display, const fs::path& directory) {
    XSync(display, True);  // forget what earlier runs left
    Clock::time_point started = Clock::now();
    pid_t pid = fork();
    if (pid == 0)
        StartProgram(directory);
    bool mapped = WaitForMap(display, started);
    double mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    usleep(static_cast<useconds_t>(std::chrono::microseconds(kSettle).count()));
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage = {};
    wait4(pid, &status, 0, &usage);
    if (!mapped)
        return std::nullopt;
    return Start{mappedMs, usage.ru_maxrss};
}

template <class T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Every case once per round, the first case of a round turning, so that no case always
// follows the same one; round 0 warms the caches and is not counted.
std::vector<Samples> Measure(Display* display, const fs::path& files) {
    std::vector<Samples> samples(kCaseCount);
    for (int round = 0; round <= kRounds; ++round) {
        for (std::size_t k = 0; k < kCaseCount; ++k) {
            std::size_t which = (k + static_cast<std::size_t>(round)) % kCaseCount;
            std::optional<Start> start = RunOnce(display, files / kCases[which]);
            if (!start)
                std::fprintf(stderr, "hostile_startup_bench: no window with %s\n", kCases[which]);
            else if (round > 0) {
                samples[which].mappedMs.push_back(start->mappedMs);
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
