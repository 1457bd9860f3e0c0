// The window-manager ping, sent and awaited through Xlib on a connection the program does not use.
#include "X11PingProbe.h"

#include <X11/Xlib.h>

#include <chrono>

namespace {
using Clock = std::chrono::steady_clock;

Display* AsDisplay(void* display) { return static_cast<Display*>(display); }

// Waits for the answer to the ping with this serial: the window sends it back to the root
// (Qt with StructureNotify, the convention says SubstructureNotify: both are selected).
bool AwaitPong(Display* display, Atom ping, unsigned long serial, Clock::time_point deadline) {
    // Events that don't match are dropped, so a late answer to an earlier serial can't count for
    // this ping.
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == ping &&
                static_cast<unsigned long>(event.xclient.data.l[1]) == serial)
                return true;
        }
        // XPending doesn't block, so this pause keeps the loop from spinning; it also adds about
        // 0.1 ms of grain to the measured times.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return false;
}
}  // namespace

// The answer goes to the root window, so without this selection on the root no ping would ever be
// seen as answered.
X11PingProbe::X11PingProbe(unsigned long window) : m_display(XOpenDisplay(nullptr)), m_window(window) {
    if (m_display != nullptr)
        XSelectInput(AsDisplay(m_display), DefaultRootWindow(AsDisplay(m_display)),
                     StructureNotifyMask | SubstructureNotifyMask);
}

// The probe thread uses the connection, so it has to be joined before the display is closed.
X11PingProbe::~X11PingProbe() {
    if (m_running)
        Stop();
    if (m_display != nullptr)
        XCloseDisplay(AsDisplay(m_display));
}

void X11PingProbe::Start() {
    m_roundTrips.clear();
    // Set before the thread exists, since Probe leaves its loop as soon as it reads false.
    m_running = true;
    m_thread = std::thread(&X11PingProbe::Probe, this);
}

// Joining first makes the list complete and free of concurrent appends. It can take about 5.2 s
// when a ping has just gone unanswered: the 5 s deadline, then the 200 ms gap.
std::vector<double> X11PingProbe::Stop() {
    m_running = false;
    if (m_thread.joinable())
        m_thread.join();
    return m_roundTrips;
}

void X11PingProbe::Probe() {
    for (unsigned long serial = 1; m_running; ++serial) {
        m_roundTrips.push_back(PingOnce(serial));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

double X11PingProbe::PingOnce(unsigned long serial) {
    Display* display = AsDisplay(m_display);
    Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = m_window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = static_cast<long>(serial);  // stands in for the timestamp
    event.xclient.data.l[2] = static_cast<long>(m_window);
    Clock::time_point sent = Clock::now();
    // With an empty event mask the X server delivers the message to the client that created the
    // window.
    XSendEvent(display, m_window, False, NoEventMask, &event);
    XFlush(display);
    // A timeout is recorded as -1, which keeps unanswered pings in the count.
    if (!AwaitPong(display, ping, serial, sent + std::chrono::seconds(5)))
        return -1;
    return std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
}
