// One start of a program on the X display, timed to its window and measured at its peak.
#include "WindowStart.h"

#include <cstdio>
#include <set>

#include <X11/extensions/Xdamage.h>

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

double MsSince(Clock::time_point started) { return std::chrono::duration<double, std::milli>(Clock::now() - started).count(); }

// Windows of a start that go while they are watched (Wine makes and drops many, some of them
// input-only) raise errors that are no fault of the measurement.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Follows the drawing into the windows a start makes, through the X server's damage reports:
// every change of a window's contents, the server's own fill of a window as it is mapped
// included (so the first report tells nothing; the last one of the first burst is the paint
// done).
class PaintWatch {
public:
    explicit PaintWatch(Display* display) : m_display(display) {
        int errorBase = 0;
        m_usable = XDamageQueryExtension(display, &m_eventBase, &errorBase);
    }
    // Watches window's contents (once however often asked).
    void Watch(Window window) {
        if (m_usable && m_watched.insert(window).second)
            XDamageCreate(m_display, window, XDamageReportRawRectangles);
    }
    // Counts the drawing into top and the windows in it now as top's paints, and watches them.
    void Follow(Window top) {
        m_followed.insert(top);
        Watch(top);
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (XQueryTree(m_display, top, &root, &parent, &children, &count) && children) {
            for (unsigned i = 0; i < count; ++i)
                Follow(children[i]);
            XFree(children);
        }
    }
    // Whether event reports drawing into a followed window.
    bool IsPaintOfFollowed(const XEvent& event) const {
        return m_usable && event.type == m_eventBase + XDamageNotify &&
               m_followed.count(reinterpret_cast<const XDamageNotifyEvent&>(event).drawable) != 0;
    }

private:
    Display* m_display;
    bool m_usable = false;
    int m_eventBase = 0;
    std::set<Window> m_watched, m_followed;
};

// Waits for a top-level window larger than 1 x 1 to be mapped (mappedMs), then for kSettle,
// noting when the drawing into it ended (paintedMs: the last change of its contents in that
// time; the program draws nothing more until it is used); false when no window was mapped
// before giveUp.
bool WaitForWindow(Display* display, Clock::time_point started, std::chrono::seconds giveUp, WindowStart& start) {
    PaintWatch paints(display);
    Window mapped = 0;
    int fd = ConnectionNumber(display);
    auto waiting = [&] {
        if (mapped != 0)
            return MsSince(started) - start.mappedMs < std::chrono::duration<double, std::milli>(kSettle).count();
        return Clock::now() - started < giveUp;
    };
    while (waiting()) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            XWindowAttributes attributes;
            if (event.type == CreateNotify)
                paints.Watch(event.xcreatewindow.window);
            else if (event.type == MapNotify && mapped == 0 &&
                     XGetWindowAttributes(display, event.xmap.window, &attributes) && attributes.width > 1) {
                mapped = event.xmap.window;
                start.mappedMs = MsSince(started);
                paints.Follow(mapped);
            } else if (mapped != 0 && paints.IsPaintOfFollowed(event)) {
                start.paintedMs = MsSince(started);
            }
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait = {0, 2000};
        select(fd + 1, &readable, nullptr, nullptr, &wait);
    }
    return mapped != 0;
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
    // The pointer in the screen's far corner, off every window a start shows: a control under it
    // would repaint for the hover and move the end of the first paint.
    Screen* screen = DefaultScreenOfDisplay(display);
    XWarpPointer(display, None, RootWindowOfScreen(screen), 0, 0, 0, 0, WidthOfScreen(screen) - 1, HeightOfScreen(screen) - 1);
    XSync(display, True);  // forget what earlier runs left
    XErrorHandler previous = XSetErrorHandler(IgnoreXError);
    Clock::time_point started = Clock::now();
    pid_t pid = fork();
    if (pid == 0)
        StartProgram(command, directory);
    WindowStart start{-1, -1, 0};
    bool mapped = WaitForWindow(display, started, giveUp, start);
    XSync(display, False);
    XSetErrorHandler(previous);
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage = {};
    wait4(pid, &status, 0, &usage);
    if (!mapped)
        return std::nullopt;
    start.peakKb = usage.ru_maxrss;
    return start;
}

void ReportBeside(const char* what, const char* unit, double program, const char* yardstickName, double yardstick,
                  double target) {
    double ratio = program / yardstick;
    std::printf("%-38s Tablespin %8.1f %s   %s %8.1f %s   ratio %.3f   target <= %.2f   %s\n", what, program, unit,
                yardstickName, yardstick, unit, ratio, target, ratio <= target ? "met" : "NOT met");
}
