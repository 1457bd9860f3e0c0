// Pings a window as a window manager does (_NET_WM_PING), from an X connection and a thread
// of its own, and times each answer: a window that stops answering for about 5 s is offered
// to the user for killing.
#pragma once

#include <atomic>
#include <thread>
#include <vector>

class X11PingProbe {
public:
    explicit X11PingProbe(unsigned long window);
    ~X11PingProbe();
    X11PingProbe(const X11PingProbe&) = delete;
    X11PingProbe& operator=(const X11PingProbe&) = delete;

    bool Opened() const { return m_display != nullptr; }
    // Pings every 200 ms until Stop; returns each answer's round trip in ms (-1: none within 5 s).
    void Start();
    std::vector<double> Stop();

private:
    void Probe();
    double PingOnce(unsigned long serial);

    void* m_display = nullptr;  // the probe's own Display
    unsigned long m_window;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::vector<double> m_roundTrips;
};
