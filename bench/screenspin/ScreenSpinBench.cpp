// Screen-spin benchmark: the same spin on the Linux program (the Qt binding, in this process) and
// on the Windows program (the Win32 binding in WineSpinSubject.exe, under Wine), each watched on
// the X display by reading its list box back over and over, from a connection of the benchmark's
// own. The row that shows the highlight is read out of every picture and set against the entry
// each step selected. For the shortest and the longest start combination it prints, beside each
// other and beside their targets:
//  - the steps whose highlight reached the display by the start of their pause, and the steps
//    whose highlight stayed there through their pause;
//  - the overhead per step: a step's wall time beyond its pause and its tone, as the tone lasted.
// Run it under an X server (scripts/bench uses xvfb-run); the Windows side needs the windows
// preset built and Wine. Not a test: nothing here fails a build.
#include "BenchSystem.h"
#include "Globals.h"
#include "HighlightRow.h"
#include "QtListBox.h"
#include "SpinRecord.h"
#include "TablespinApp.h"
#include "TablespinDlg.h"
#include "TempDir.h"
#include "WineSpinProcess.h"
#include "QtSpinWindow.h"
#include "X11ScreenWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {
constexpr int kEntries = 20;  // more than the box shows, so the wrap scrolls

std::int64_t Ns(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// A watched spin: its steps and the rows the read-backs showed, on one clock.
struct Watched {
    SpinRecord record;
    struct Seen {
        std::int64_t readStart, readEnd;
        int row;
    };
    std::vector<Seen> seen;
    double readMs = 0;
};

Watched WithRows(SpinRecord record, const std::vector<X11ScreenWatcher::Change>& changes, double readMs) {
    Watched watched{std::move(record), {}, readMs};
    const SpinRecord::Box& box = watched.record.box;
    for (const X11ScreenWatcher::Change& change : changes)
        watched.seen.push_back({Ns(change.readStart), Ns(change.readEnd),
                                HighlightRow(change.pixels, change.bytesPerLine, box.width, box.height, box.itemHeight)});
    return watched;
}

std::string ItemsLine() {
    std::string items;
    for (int i = 0; i < kEntries; ++i)
        items += (i ? ",Diner " : "Diner ") + std::to_string(i);
    return "[Restaurants]\nItems=" + items + "\n";
}

// --- The Linux program, in this process -------------------------------------------------------

// Notes at each tone which entry the step selected and, once the view has caught up, the top one.
class QtSubjectSystem : public BenchSystem {
public:
    BOOL Beep(DWORD dwFreq, DWORD dwDuration) override {
        int selection = list != nullptr ? list->Entries().GetCurSel() : -1;
        BOOL result = BenchSystem::Beep(dwFreq, dwDuration);
        selections.push_back(selection);
        tops.push_back(list != nullptr ? list->indexAt(QPoint(1, 1)).row() : 0);
        return result;
    }

    QtListBox* list = nullptr;
    std::vector<int> selections, tops;
};

QtSubjectSystem* g_qtSystem = nullptr;
std::optional<Watched> g_qtWatched;

SpinRecord QtRecord(const std::vector<BenchSystem::Step>& steps, Clock::time_point clickStart, Clock::time_point clickEnd) {
    SpinRecord record;
    record.clickStart = Ns(clickStart);
    record.clickEnd = Ns(clickEnd);
    for (std::size_t i = 0; i < steps.size(); ++i)
        record.steps.push_back({g_qtSystem->selections[i], g_qtSystem->tops[i], Ns(steps[i].toneStart),
                                Ns(steps[i].toneEnd), Ns(steps[i].pauseStart), Ns(steps[i].pauseEnd), steps[i].pause});
    return record;
}

// Inside the main dialog's modal loop: settle, watch the list's inside, click Spin, close.
void QtSpinWatched(CDialog* dialog) {
    QtSettleOnDisplay();
    QWidget* window = QtMainWindow();
    QAbstractButton* spin = window ? QtSpinButton(window) : nullptr;
    g_qtSystem->list = window ? window->findChild<QtListBox*>() : nullptr;
    if (spin != nullptr && g_qtSystem->list != nullptr) {
        QWidget* inside = g_qtSystem->list->viewport();
        QPoint at = inside->mapTo(window, QPoint(0, 0));
        int itemHeight = g_qtSystem->list->visualRect(g_qtSystem->list->model()->index(0, 0)).height();
        X11ScreenWatcher watcher(window->winId(), {at.x(), at.y(), inside->width(), inside->height()});
        if (watcher.Opened()) {
            watcher.Start();
            std::this_thread::sleep_for(50ms);
            Clock::time_point clickStart = Clock::now();
            spin->click();
            Clock::time_point clickEnd = Clock::now();
            std::vector<X11ScreenWatcher::Change> changes = watcher.Stop();
            SpinRecord record = QtRecord(g_qtSystem->steps, clickStart, clickEnd);
            record.box = {at.x(), at.y(), inside->width(), inside->height(), std::max(itemHeight, 1)};
            g_qtWatched = WithRows(std::move(record), changes, watcher.MeanReadMs());
        }
    }
    dialog->EndDialog(IDCANCEL);
}

std::optional<Watched> RunQtSpin(int startDelay, int r) {
    TempDir dir;
    dir.Write("tablespin.ini", ItemsLine());
    g_strIniPath = dir.File("tablespin.ini").c_str();
    QtSubjectSystem services;
    services.Feed(startDelay - 33, r);
    g_qtSystem = &services;
    g_qtWatched.reset();
    CDialog::SetShownHook(&QtSpinWatched);
    {
        CTablespinDlg dlg;
        dlg.DoModal();
    }
    CDialog::SetShownHook(nullptr);
    g_qtSystem = nullptr;
    return g_qtWatched;
}

// --- The Windows program, under Wine ------------------------------------------------------------

std::optional<Watched> RunWineSpin(WineSpinProcess& wine, int startDelay, int r) {
    SpinRecord record;
    if (!wine.Open(startDelay, r, record.box))
        return std::nullopt;
    Display* display = XOpenDisplay(nullptr);
    unsigned long root = display != nullptr ? DefaultRootWindow(display) : 0;
    if (display != nullptr)
        XCloseDisplay(display);
    const SpinRecord::Box& box = record.box;
    X11ScreenWatcher watcher(root, {box.x, box.y, box.width, box.height});
    if (!watcher.Opened())
        return std::nullopt;
    watcher.Start();
    std::this_thread::sleep_for(50ms);
    bool spun = wine.Spin(record);
    std::vector<X11ScreenWatcher::Change> changes = watcher.Stop();
    if (!spun)
        return std::nullopt;
    return WithRows(std::move(record), changes, watcher.MeanReadMs());
}

// --- The figures ----------------------------------------------------------------------------------

double Ms(std::int64_t ns) { return static_cast<double>(ns) / 1e6; }

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Max(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

struct Figures {
    std::size_t steps = 0;
    int onTime = 0;   // seen by the pause's start (give or take two read-backs)
    int kept = 0;     // and nothing else seen until the pause's end
    std::vector<double> seenAfterPauseStart, overhead, overheadUnscrolled, selecting, tone, sleepBeyond;
    double readMs = 0;
};

// Step i begins where the step before ended (the first, with the click) and selects first. A
// read-back is a picture taken somewhere between its start and its end, so a highlight seen in a
// read that ends within two read-backs of the pause's start was there as the pause began.
Figures Measure(const Watched& w) {
    Figures f;
    f.steps = w.record.steps.size();
    f.readMs = w.readMs;
    const auto slack = static_cast<std::int64_t>(2 * w.readMs * 1e6);
    for (std::size_t i = 0; i < w.record.steps.size(); ++i) {
        const SpinRecord::Step& step = w.record.steps[i];
        std::int64_t begin = i == 0 ? w.record.clickStart : w.record.steps[i - 1].pauseEnd;
        f.overhead.push_back(Ms(step.pauseEnd - begin - (step.toneEnd - step.toneStart)) - step.pause);
        if (i > 0 && step.top == w.record.steps[i - 1].top)
            f.overheadUnscrolled.push_back(f.overhead.back());
        f.selecting.push_back(Ms(step.toneStart - begin));
        f.tone.push_back(Ms(step.toneEnd - step.toneStart));
        f.sleepBeyond.push_back(Ms(step.pauseEnd - step.pauseStart) - step.pause);
        const int row = step.selection - step.top;
        auto first = std::find_if(w.seen.begin(), w.seen.end(), [&](const Watched::Seen& seen) {
            return seen.readEnd > begin && seen.readEnd < step.pauseEnd && seen.row == row;
        });
        if (first == w.seen.end())
            continue;
        f.seenAfterPauseStart.push_back(Ms(first->readEnd - step.pauseStart));
        if (first->readEnd > step.pauseStart + slack)
            continue;
        ++f.onTime;
        bool kept = std::none_of(first, w.seen.end(), [&](const Watched::Seen& seen) {
            return seen.readEnd < step.pauseEnd - slack && seen.row != row;
        });
        f.kept += kept;
    }
    return f;
}

std::string Text(const char* format, double a, double b = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

std::string OfAll(int count, std::size_t all) { return std::to_string(count) + " of " + std::to_string(all); }

void Row(const char* what, const std::string& linux, const std::string& windows, const char* target) {
    std::printf("  %-46s %-20s %-20s %s\n", what, linux.c_str(), windows.c_str(), target);
}

void Report(int startDelay, int r, const std::optional<Watched>& qt, const std::optional<Watched>& wine) {
    Figures l = qt ? Measure(*qt) : Figures{};
    Figures w = wine ? Measure(*wine) : Figures{};
    auto both = [&](auto format) {
        return std::pair{qt ? format(l) : std::string("not measured"), wine ? format(w) : std::string("not measured")};
    };
    std::printf("Spin from %d ms with factor %.2f, %d entries:\n", startDelay, 1.02 + 0.01 * r, kEntries);
    Row("", "Linux (Qt)", "Windows (Wine)", "target");
    auto [ls, ws] = both([](const Figures& f) { return std::to_string(f.steps); });
    Row("steps", ls, ws, "-");
    auto [lo, wo] = both([](const Figures& f) { return OfAll(f.onTime, f.steps); });
    Row("highlight on the display as its pause began", lo, wo, "every one");
    auto [lk, wk] = both([](const Figures& f) { return OfAll(f.kept, f.steps); });
    Row("  and kept there through its pause", lk, wk, "every one");
    auto [ld, wd] = both([](const Figures& f) {
        return Text("%.2f / %.2f ms", Median(f.seenAfterPauseStart), Max(f.seenAfterPauseStart));
    });
    Row("  seen at the pause's start +, median / max", ld, wd, "-");
    auto [lr, wr] = both([](const Figures& f) { return Text("%.2f ms", f.readMs); });
    Row("  one read-back of the box took", lr, wr, "-");
    auto [lv, wv] = both([](const Figures& f) { return Text("%.2f ms", Median(f.overhead)); });
    Row("overhead per step beyond pause and tone, median", lv, wv, "< 1 ms");
    auto [lm, wm] = both([](const Figures& f) { return Text("%.2f ms", Max(f.overhead)); });
    Row("  max", lm, wm, "-");
    auto [lu, wu] = both([](const Figures& f) { return Text("%.2f ms", Median(f.overheadUnscrolled)); });
    Row("  the steps that scroll nothing, median", lu, wu, "< 1 ms");
    auto [lsel, wsel] = both([](const Figures& f) { return Text("%.2f ms", Median(f.selecting)); });
    Row("  of it: select, up to the tone, median", lsel, wsel, "-");
    auto [lsl, wsl] = both([](const Figures& f) { return Text("%.2f ms", Median(f.sleepBeyond)); });
    Row("  of it: sleep beyond its pause, median", lsl, wsl, "-");
    auto [lt, wt] = both([](const Figures& f) { return Text("%.2f ms", Median(f.tone)); });
    Row("the tone (Beep) as it lasted, median", lt, wt, "10 ms");
}

// The Windows side, when the windows preset has been built.
std::string SubjectExe() {
    std::filesystem::path exe = std::filesystem::path(TABLESPIN_WINDOWS_BUILD) / "bench/screenspin/WineSpinSubject.exe";
    return std::filesystem::exists(exe) ? exe.string() : std::string();
}
}  // namespace

int main() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    AfxInitToolkit();
    theApp.InitNamesFromModulePath("/usr/bin/tablespin");
    std::printf("Screen-spin benchmark on \"%s\": both programs' list boxes read back from the X display\n",
                qPrintable(QGuiApplication::platformName()));
    std::string exe = SubjectExe();
    if (exe.empty())
        std::printf("  (the Windows side is not built: scripts/build windows)\n");
    std::filesystem::create_directories(TABLESPIN_BENCH_WINE_PREFIX);
    std::optional<WineSpinProcess> wine;
    if (!exe.empty())
        wine.emplace(exe, TABLESPIN_BENCH_WINE_PREFIX);
    const std::pair<int, int> spins[] = {{70, 8}, {33, 0}};  // the shortest spin, the longest
    for (auto [startDelay, r] : spins) {
        // Wine first: its first start readies the prefix, which must not run beside a measurement.
        std::optional<Watched> onWine =
            wine && wine->Started() ? RunWineSpin(*wine, startDelay, r) : std::optional<Watched>();
        std::optional<Watched> qt = RunQtSpin(startDelay, r);
        Report(startDelay, r, qt, onWine);
    }
    return 0;
}
