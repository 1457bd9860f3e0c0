// One start of a program on the X display, timed to its window and measured at its peak.
#include "WindowStart.h"

#include <cstdio>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;

// After the window is mapped the program runs a little longer, so its first paint is counted.
constexpr auto kSettle = std::chrono::milliseconds(300);

// Waits for a top-level window larger than 1 x 1 to be mapped; false after giveUp.
bool WaitForMap(Display* display, Clock::time_point started, std::chrono::seconds giveUp) {
    int fd = ConnectionNumber(display);
    while (Clock::now() - started < giveUp) {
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
[[noreturn]] void StartProgram(std::vector<const char*> command, const std::filesystem::path& directory) {
    int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    command.push_back(nullptr);
    if (chdir(directory.c_str()) == 0)
        execvp(command[0], const_cast<char* const*>(command.data()));
    _exit(127);
}
}  // namespace

std::optional<WindowStart> MeasureWindowStart(Display* display, const char* exe, const std::filesystem::path& directory,
                                              std::chrono::seconds giveUp) {
    return MeasureWindowStart(display, std::vector<const char*>{exe}, directory, giveUp);
}

std::optional<WindowStart> MeasureWindowStart(Display* display, const std::vector<const char*>& command,
                                              const std::filesystem::path& directory, std::chrono::seconds giveUp) {
    XSync(display, True);  // forget what earlier runs left
    Clock::time_point started = Clock::now();
    pid_t pid = fork();
    if (pid == 0)
        StartProgram(command, directory);
    bool mapped = WaitForMap(display, started, giveUp);
    double mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    usleep(static_cast<useconds_t>(std::chrono::microseconds(kSettle).count()));
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage = {};
    wait4(pid, &status, 0, &usage);
    if (!mapped)
        return std::nullopt;
    return WindowStart{mappedMs, usage.ru_maxrss};
}

void ReportBeside(const char* what, const char* unit, double program, const char* yardstickName, double yardstick,
                  double target) {
    double ratio = program / yardstick;
    std::printf("%-38s Tablespin %8.1f %s   %s %8.1f %s   ratio %.3f   target <= %.2f   %s\n", what, program, unit,
                yardstickName, yardstick, unit, ratio, target, ratio <= target ? "met" : "NOT met");
}
