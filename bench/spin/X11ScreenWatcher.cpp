// The window read back through Xlib, on a display connection that the program does not use,
// so the watching neither flushes nor delays the program's own drawing requests.
#include "X11ScreenWatcher.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

namespace {
Display* AsDisplay(void* display) { return static_cast<Display*>(display); }

// The area's pixels, or empty when they cannot be read.
std::vector<char> ReadBack(Display* display, Window window, const X11ScreenWatcher::Area& area, int& bytesPerLine) {
    XImage* image = XGetImage(display, window, area.x, area.y, static_cast<unsigned>(area.width),
                              static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};
    std::vector<char> pixels(image->data, image->data + image->bytes_per_line * image->height);
    bytesPerLine = image->bytes_per_line;
    XDestroyImage(image);
    return pixels;
}
}  // namespace

X11ScreenWatcher::X11ScreenWatcher(unsigned long window, Area area)
    : m_display(XOpenDisplay(nullptr)), m_window(window), m_area(area) {
    // A failed read-back (an area outside the window) is an empty image, not the end of the program.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

X11ScreenWatcher::~X11ScreenWatcher() {
    if (m_running)
        Stop();
    if (m_display != nullptr)
        XCloseDisplay(AsDisplay(m_display));
}

void X11ScreenWatcher::Start() {
    m_changes.clear();
    m_running = true;
    m_thread = std::thread(&X11ScreenWatcher::Watch, this);
}

std::vector<X11ScreenWatcher::Change> X11ScreenWatcher::Stop() {
    m_running = false;
    if (m_thread.joinable())
        m_thread.join();
    return m_changes;
}

double X11ScreenWatcher::MeanReadMs() const {
    if (m_reads == 0)
        return 0;
    return std::chrono::duration<double, std::milli>(m_readTime).count() / static_cast<double>(m_reads);
}

void X11ScreenWatcher::Watch() {
    int bytesPerLine = 0;
    std::vector<char> last = ReadBack(AsDisplay(m_display), m_window, m_area, bytesPerLine);
    while (m_running) {
        Change read{Clock::now(), {}, {}, 0};
        read.pixels = ReadBack(AsDisplay(m_display), m_window, m_area, read.bytesPerLine);
        read.readEnd = Clock::now();
        ++m_reads;
        m_readTime += read.readEnd - read.readStart;
        if (read.pixels != last) {
            last = read.pixels;
            m_changes.push_back(std::move(read));
        }
    }
}
