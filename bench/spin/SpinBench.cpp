// Spin benchmark: real spins through the Qt binding on an X display, with real sleeps, real
// redraws and real tones into a private null sink, once on each sound server Linux desktops run
// (the PulseAudio daemon, and PipeWire through its PulseAudio service), in a block headed by the
// server's name. For the shortest and the longest start combination it prints, each beside its
// target:
//  - the overhead per step: a step's wall time beyond its pause and its 10-ms tone (median),
//    split into the selection up to the tone (the Qt list box draws during the tone), the tone
//    beyond its length (with its 90th percentile and maximum), and the sleep beyond its pause;
//  - whether each step's new highlight reached the display before the step's pause began,
//    seen by reading the list box back from an X connection of the benchmark's own;
//  - whether the window answers a window manager's pings while the spin runs;
// and, first of all in each server's process, the first tone of a spin that a user's very first
// key starts, kFirstKeyAfter after the window was first drawn: from the key to the tone's start.
// Each combination runs twice: once alone for the timing, once watched for the display, since
// the read-backs keep the X server busy and would slow the drawing they measure.
// Run it under an X server (scripts/bench uses xvfb-run). Not a test: nothing here fails a build.
#include "BenchSystem.h"
#include "Globals.h"
#include "PrivateSoundServer.h"
#include "PulseTonePlayer.h"
#include "TablespinApp.h"
#include "TablespinDlg.h"
#include "TempDir.h"
#include "TestExecutable.h"
#include "X11PingProbe.h"
#include "QtSpinWindow.h"
#include "X11ScreenWatcher.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {
constexpr int kEntries = 20;  // more than the box shows, so the wrap scrolls
constexpr double kToneMs = 10;
// A quick user's first key, after the window has appeared: about a human's reaction time.
constexpr auto kFirstKeyAfter = 300ms;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The value that p of the values do not exceed (nearest rank).
double Percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    auto rank = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[rank];
}

double Max(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Notes the time of every paint event that any widget receives.
class PaintLog : public QObject {
public:
    std::vector<Clock::time_point> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            paints.push_back(Clock::now());
        return QObject::eventFilter(watched, event);
    }
};

// What one spin left for the report, gathered inside the dialog's modal loop.
struct SpinCapture {
    bool watch = false;  // asked for
    Clock::time_point clickStart, clickEnd;
    std::vector<X11ScreenWatcher::Change> changes;
    std::vector<double> pings;  // window-manager pings answered during the spin, ms (-1: none)
    double meanReadMs = 0;
    bool watched = false;
};

SpinCapture g_capture;
PaintLog g_paints;

// The list box's rectangle in the window's pixels.
X11ScreenWatcher::Area ListBoxArea(QWidget* window) {
    QAbstractItemView* list = window->findChild<QAbstractItemView*>();
    if (list == nullptr)
        return {0, 0, window->width(), window->height()};
    QPoint topLeft = list->mapTo(window, QPoint(0, 0));
    return {topLeft.x(), topLeft.y(), list->width(), list->height()};
}

// Inside the main dialog's modal loop: let the window settle on the display, then click Spin
// while the watcher reads the window back, and close the dialog.
void SpinOnceShown(CDialog* dialog) {
    QtSettleOnDisplay();
    QWidget* window = QtMainWindow();
    QAbstractButton* spin = window ? QtSpinButton(window) : nullptr;
    if (spin == nullptr) {
        std::fprintf(stderr, "spin bench: the main window or its Spin button was not found\n");
        dialog->EndDialog(IDCANCEL);
        return;
    }
    X11ScreenWatcher watcher(window->winId(), ListBoxArea(window));
    X11PingProbe pinger(window->winId());
    g_capture.watched = g_capture.watch && watcher.Opened() && pinger.Opened();
    if (g_capture.watched) {
        watcher.Start();
        pinger.Start();
    }
    std::this_thread::sleep_for(50ms);
    g_paints.paints.clear();
    g_capture.clickStart = Clock::now();
    spin->click();
    g_capture.clickEnd = Clock::now();
    if (g_capture.watched) {
        g_capture.changes = watcher.Stop();
        g_capture.pings = pinger.Stop();
        g_capture.meanReadMs = watcher.MeanReadMs();
    }
    dialog->EndDialog(IDCANCEL);
}

// The first time in times after from, or none.
const Clock::time_point* FirstAfter(const std::vector<Clock::time_point>& times, Clock::time_point from) {
    auto found = std::upper_bound(times.begin(), times.end(), from);
    return found == times.end() ? nullptr : &*found;
}

void PrintFigure(const char* what, const std::string& value, const char* target) {
    std::printf("  %-62s %-22s target: %s\n", what, value.c_str(), target);
}

std::string Format(const char* format, double a, double b = 0, double c = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

struct StepFigures {
    std::vector<double> overhead, selecting, toneBeyond, sleepBeyond, toPaint, toDisplay;
    int paintedBeforePause = 0;
    int shownBeforePause = 0;
};

// Step i begins where the step before ended (the first, with the click): its selection comes first.
StepFigures MeasureSteps(const std::vector<BenchSystem::Step>& steps) {
    std::vector<Clock::time_point> shown;
    for (const X11ScreenWatcher::Change& change : g_capture.changes)
        shown.push_back(change.readEnd);
    StepFigures figures;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const BenchSystem::Step& step = steps[i];
        Clock::time_point begin = i == 0 ? g_capture.clickStart : steps[i - 1].pauseEnd;
        figures.overhead.push_back(Ms(step.pauseEnd - begin) - (step.pause + kToneMs));
        figures.selecting.push_back(Ms(step.toneStart - begin));
        figures.toneBeyond.push_back(Ms(step.toneEnd - step.toneStart) - kToneMs);
        figures.sleepBeyond.push_back(Ms(step.pauseEnd - step.pauseStart) - step.pause);
        if (const Clock::time_point* paint = FirstAfter(g_paints.paints, begin); paint && *paint < step.pauseEnd) {
            figures.toPaint.push_back(Ms(*paint - begin));
            figures.paintedBeforePause += *paint <= step.pauseStart;
        }
        if (const Clock::time_point* seen = FirstAfter(shown, begin); seen && *seen < step.pauseEnd) {
            figures.toDisplay.push_back(Ms(*seen - begin));
            figures.shownBeforePause += *seen <= step.pauseStart;
        }
    }
    return figures;
}

std::string OfAll(int count, std::size_t all) { return std::to_string(count) + " of " + std::to_string(all); }

void ReportTiming(int startDelay, double factor, const std::vector<BenchSystem::Step>& steps) {
    double pauses = 0;
    for (const BenchSystem::Step& step : steps)
        pauses += step.pause;
    double nominal = pauses + kToneMs * static_cast<double>(steps.size());
    double wall = Ms(g_capture.clickEnd - g_capture.clickStart);
    std::printf("Spin from %d ms with factor %.2f: %zu steps, pauses %.0f ms, nominal %.0f ms, wall %.1f ms\n",
                startDelay, factor, steps.size(), pauses, nominal, wall);
    if (steps.empty())
        return;
    StepFigures f = MeasureSteps(steps);
    PrintFigure("overhead per step, median", Format("%.2f ms", Median(f.overhead)), "< 1 ms");
    PrintFigure("overhead per step over the whole spin", Format("%.2f ms", (wall - nominal) / steps.size()), "< 1 ms");
    PrintFigure("  of it: select, up to the tone, median", Format("%.2f ms", Median(f.selecting)), "-");
    PrintFigure("  of it: tone beyond its 10 ms (drawing inside), median / p90 / max",
                Format("%.2f / %.2f / %.2f ms", Median(f.toneBeyond), Percentile(f.toneBeyond, 0.9), Max(f.toneBeyond)),
                "-");
    PrintFigure("  of it: sleep beyond its pause, median", Format("%.2f ms", Median(f.sleepBeyond)), "-");
    PrintFigure("selection to the paint event, median / max",
                Format("%.2f / %.2f ms", Median(f.toPaint), Max(f.toPaint)), "-");
    PrintFigure("steps painted before their pause", OfAll(f.paintedBeforePause, steps.size()), "every one");
}

void ReportDrawing(const std::vector<BenchSystem::Step>& steps) {
    if (!g_capture.watched) {
        PrintFigure("steps on the display before their pause", "not measured", "every one (no X display)");
        return;
    }
    StepFigures f = MeasureSteps(steps);
    std::printf("  the same spin again, its list box read back from the display every %.2f ms:\n",
                g_capture.meanReadMs);
    PrintFigure("selection to the pixels on the display, median / max",
                Format("%.2f / %.2f ms", Median(f.toDisplay), Max(f.toDisplay)), "-");
    PrintFigure("steps on the display before their pause", OfAll(f.shownBeforePause, steps.size()), "every one");
    std::vector<double> answered;
    for (double roundTrip : g_capture.pings)
        if (roundTrip >= 0)
            answered.push_back(roundTrip);
    PrintFigure("window-manager pings answered during the spin",
                OfAll(static_cast<int>(answered.size()), g_capture.pings.size()), "every one");
    PrintFigure("  their round trip, median / max", Format("%.1f / %.1f ms", Median(answered), Max(answered)),
                "< 5000 ms");
}

// Runs one spin in a fresh main dialog; returns its steps, and its capture in g_capture.
std::vector<BenchSystem::Step> RunSpin(int startDelay, int r, bool watch) {
    TempDir dir;
    std::string items;
    for (int i = 0; i < kEntries; ++i)
        items += (i ? ",Diner " : "Diner ") + std::to_string(i);
    dir.Write("tablespin.ini", "[Restaurants]\nItems=" + items + "\n");
    g_strIniPath = dir.File("tablespin.ini").c_str();
    BenchSystem services;
    services.Feed(startDelay - 33, r);
    g_capture = SpinCapture{};
    g_capture.watch = watch;
    {
        CTablespinDlg dlg;
        dlg.DoModal();
    }
    return services.steps;
}

void Measure(int startDelay, int r) {
    ReportTiming(startDelay, 1.02 + 0.01 * r, RunSpin(startDelay, r, false));
    ReportDrawing(RunSpin(startDelay, r, true));
}

struct FirstKey {
    Clock::time_point drawn, key;
    std::optional<Clock::time_point> ready;  // when the tone player was first seen ready
    bool readyAtKey = false;
};
FirstKey g_firstKey;

// Inside the very first dialog's modal loop: wait for its first paint (the tone player starts
// connecting then), handle events up to the user's first key, and press Enter on Spin.
void FirstKeyShown(CDialog* dialog) {
    QWidget* window = QtMainWindow();
    while (g_paints.paints.empty())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    g_firstKey.drawn = g_paints.paints.front();
    while (Clock::now() < g_firstKey.drawn + kFirstKeyAfter) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (!g_firstKey.ready && PulseTonePlayer::Instance().WaitUntilReady(0ms))
            g_firstKey.ready = Clock::now();
    }
    g_firstKey.readyAtKey = g_firstKey.ready.has_value();
    QWidget* focused = QApplication::focusWidget();
    if (window == nullptr || focused != QtSpinButton(window)) {
        std::fprintf(stderr, "spin bench: Spin does not have the focus at the start\n");
        dialog->EndDialog(IDCANCEL);
        return;
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    g_firstKey.key = Clock::now();
    QApplication::sendEvent(focused, &press);
    dialog->EndDialog(IDCANCEL);
}

// The tone's start as the player reckons it: its end less its length.
void MeasureFirstKey() {
    CDialog::SetShownHook(&FirstKeyShown);
    std::vector<BenchSystem::Step> steps = RunSpin(70, 8, false);
    CDialog::SetShownHook(nullptr);
    if (steps.empty()) {
        PrintFigure("first tone after a first key that spins", "not measured", "< 15 ms");
        return;
    }
    double toneAfterKey = Ms(steps.front().toneEnd - g_firstKey.key) - kToneMs;
    std::printf("First key %.0f ms after the window was drawn; sound ready %s\n", Ms(kFirstKeyAfter),
                g_firstKey.ready ? Format("%.0f ms after the window was drawn", Ms(*g_firstKey.ready - g_firstKey.drawn)).c_str()
                                 : "NOT by the key (that tone was a silent wait)");
    PrintFigure("first tone after a first key that spins", Format("%.1f ms", toneAfterKey), "< 15 ms");
    PrintFigure("  the first tone heard (not a silent wait)", g_firstKey.readyAtKey ? "yes" : "no", "yes");
}

// One server's block, in a process of its own: the binding's tone player connects once per process.
int MeasureOn(SoundServerKind kind) {
    PrivateSoundServer server(kind);
    if (server.Running())
        setenv("PULSE_SERVER", server.Address().c_str(), 1);  // for libpulse, in this process only
    AfxInitToolkit();
    theApp.InitNamesFromModulePath(kTestModulePath);
    QCoreApplication::instance()->installEventFilter(&g_paints);
    std::printf("%s\n", SoundServerName(kind));
    MeasureFirstKey();
    bool sound = server.Running() && PulseTonePlayer::Instance().WaitUntilReady(10s);
    std::printf("Spin benchmark: Qt binding on \"%s\"; tones %s\n", qPrintable(QGuiApplication::platformName()),
                sound ? "into a private null sink" : "NOT PLAYED (the server did not start): silent waits");
    CDialog::SetShownHook(&SpinOnceShown);
    Measure(70, 8);  // the shortest spin
    Measure(33, 0);  // the longest
    CDialog::SetShownHook(nullptr);
    return 0;
}
}  // namespace

int main() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is measured
    int status = 0;
    for (SoundServerKind kind : {SoundServerKind::PulseAudio, SoundServerKind::PipeWire}) {
        std::fflush(stdout);
        pid_t child = fork();  // before any toolkit or thread exists in this process
        if (child == 0)
            _exit(MeasureOn(kind));
        int childStatus = 1;
        if (child < 0 || waitpid(child, &childStatus, 0) != child || childStatus != 0)
            status = 1;
    }
    return status;
}
