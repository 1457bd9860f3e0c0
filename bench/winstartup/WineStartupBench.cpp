// Windows start-up benchmark: under Wine, the time from process start to the main window mapped
// on the X display and the peak resident memory of that start, for Tablespin.exe and for a
// minimal Win32 dialog with the same controls and manifest (MinimalWin32Dialog.exe). Runs
// alternate between the two in one Wine prefix of the benchmark's own, its server kept running;
// the figures are medians, printed beside the target (within 1.05 times the yardstick). A
// measurement, not a test: it never fails on a figure. Needs an X display (scripts/bench runs it
// under xvfb-run) and the windows preset's build; `wine_startup_bench [Tablespin.exe]` measures
// another copy of the program (a package's, an older build's).
#include "WindowStart.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {
constexpr int kRunsEach = 21;
constexpr double kTarget = 1.05;
constexpr auto kGiveUp = std::chrono::seconds(60);
const std::filesystem::path kBuild = TABLESPIN_WINDOWS_BUILD;

std::string Wine() { return access("/usr/lib/wine/wine64", X_OK) == 0 ? "/usr/lib/wine/wine64" : "wine"; }

// Wine in the benchmark's prefix, quiet, on a Western Windows (code page 1252) when the Windows
// tests' session has built its locale; the prefix made once, its server kept running so that no
// start pays for it.
bool PrepareWine() {
    setenv("WINEPREFIX", TABLESPIN_BENCH_WINE_PREFIX, 1);
    setenv("WINEDEBUG", "-all", 1);
    setenv("WINEDLLOVERRIDES", "mscoree,mshtml,winemenubuilder.exe=", 1);
    std::filesystem::path locale = kBuild / "wine/locale";
    if (std::filesystem::exists(locale / "en_US.UTF-8")) {
        setenv("LOCPATH", locale.c_str(), 1);
        setenv("LC_ALL", "en_US.UTF-8", 1);
    }
    std::filesystem::create_directories(TABLESPIN_BENCH_WINE_PREFIX);
    std::string wine = Wine();
    if (!std::filesystem::exists(std::filesystem::path(TABLESPIN_BENCH_WINE_PREFIX) / "system.reg") &&
        std::system((wine + " wineboot --init >/dev/null 2>&1 && wineserver -w").c_str()) != 0)
        return false;
    return std::system("wineserver -p >/dev/null 2>&1") == 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Absolute: each start runs in a folder of its own.
    std::string program = std::filesystem::absolute(argc > 1 ? argv[1] : kBuild / "app/fw/win32/Tablespin.exe").string();
    std::string yardstick = (kBuild / "bench/winstartup/MinimalWin32Dialog.exe").string();
    if (!std::filesystem::exists(program) || !std::filesystem::exists(yardstick)) {
        std::printf("  (the Windows side is not built: scripts/build windows)\n");
        return 0;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr || !PrepareWine()) {
        std::fprintf(stderr, "wine_startup_bench: no X display or no Wine prefix\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("tablespin-wine-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    std::ofstream(directory / "Tablespin.ini") << "[Restaurants]\r\nItems=Pizza Palace,Golden Dragon,Taco Town\r\n";

    std::string wine = Wine();
    const std::vector<const char*> commands[2] = {{wine.c_str(), program.c_str()}, {wine.c_str(), yardstick.c_str()}};
    std::vector<double> mapped[2], painted[2];
    std::vector<long> peak[2];
    for (int run = -2; run < 2 * kRunsEach; ++run) {
        int which = (run + 2) % 2;  // alternate, so that both meet the same machine
        std::optional<WindowStart> start = MeasureWindowStart(display, commands[which], directory, kGiveUp);
        if (start && run >= 0) {  // the first start of each readies Wine's caches: not counted
            mapped[which].push_back(start->mappedMs);
            if (start->paintedMs >= 0)
                painted[which].push_back(start->paintedMs);
            peak[which].push_back(start->peakKb);
        }
    }
    std::system("wineserver -k >/dev/null 2>&1");
    std::filesystem::remove_all(directory);
    XCloseDisplay(display);
    if (mapped[0].empty() || mapped[1].empty()) {
        std::fprintf(stderr, "wine_startup_bench: a program's window never appeared\n");
        return 1;
    }
    std::printf("Windows start-up under Wine (%s), medians of %zu and %zu runs\n", program.c_str(), mapped[0].size(),
                mapped[1].size());
    ReportBeside("process start to window mapped", "ms", Median(mapped[0]), "minimal Win32 dialog", Median(mapped[1]),
                 kTarget);
    if (!painted[0].empty() && !painted[1].empty())
        ReportBeside("process start to first paint", "ms", Median(painted[0]), "minimal Win32 dialog",
                     Median(painted[1]), kTarget);
    ReportBeside("peak resident memory", "KiB", static_cast<double>(Median(peak[0])), "minimal Win32 dialog",
                 static_cast<double>(Median(peak[1])), kTarget);
    return 0;
}
