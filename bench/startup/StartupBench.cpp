// Start-up benchmark: time from process start to the main window mapped on the X display, and
// the peak resident memory of that start, for Tablespin and for a minimal Qt 6 dialog built the
// same way. Runs alternate between the two; the figures are medians, printed beside the target
// (Tablespin within 1.10 times the minimal dialog). A measurement, not a test: it never fails
// on a figure. Needs an X display (scripts/bench runs it under xvfb-run).
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kRunsEach = 25;
constexpr double kTarget = 1.10;
// After the window is mapped the program runs a little longer, so its first paint is counted.
constexpr auto kSettle = std::chrono::milliseconds(300);
constexpr auto kGiveUp = std::chrono::seconds(20);

struct Start {
    double mappedMs;
    long peakKb;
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

// One start of exe in directory: the time to its window and its peak memory until stopped.
std::optional<Start> RunOnce(Display* display, const char* exe, const std::filesystem::path& directory) {
    XSync(display, True);  // forget what earlier runs left
    Clock::time_point started = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(directory.c_str()) == 0)
            execl(exe, exe, static_cast<char*>(nullptr));
        _exit(127);
    }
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
        if (std::optional<Start> start = RunOnce(display, programs[which], directory)) {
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
