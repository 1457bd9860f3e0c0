// Watches a rectangle of a window's pixels on the X display from a connection of its own, in a
// thread of its own, and notes when they change: the moment a drawing has reached the display.
#pragma once

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

class X11ScreenWatcher {
public:
    using Clock = std::chrono::steady_clock;

    // A read-back of the window that differed from the one before.
    struct Change {
        Clock::time_point readStart, readEnd;
        std::vector<char> pixels;  // the area as read: 32-bit pixels, rows bytesPerLine apart
        int bytesPerLine = 0;
    };

    struct Area {
        int x, y, width, height;  // in the window's pixels
    };

    X11ScreenWatcher(unsigned long window, Area area);
    ~X11ScreenWatcher();
    X11ScreenWatcher(const X11ScreenWatcher&) = delete;
    X11ScreenWatcher& operator=(const X11ScreenWatcher&) = delete;

    // False when the display could not be opened.
    bool Opened() const { return m_display != nullptr; }
    // Reads the area back, over and over, until Stop; returns the changes seen.
    void Start();
    std::vector<Change> Stop();
    // How long one read-back took, on average.
    double MeanReadMs() const;

private:
    void Watch();

    void* m_display = nullptr;  // the watcher's own Display
    unsigned long m_window;
    Area m_area;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::vector<Change> m_changes;
    long m_reads = 0;
    Clock::duration m_readTime{};
};
