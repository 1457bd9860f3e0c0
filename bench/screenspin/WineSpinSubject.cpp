// The Windows program's side of the screen-spin benchmark, run under Wine: real spins through
// the Win32 binding with real waits, told when to start by the benchmark over stdin, and each
// step's times and highlighted entry reported on stdout (SpinRecord's lines).
//   in:  "spin D R" (a spin from D ms with factor 1.02 + 0.01 R), "sync", "go", "quit"
//   out: "box x y w h itemHeight" (the list's inside on the screen), "ready", "now NS",
//        "step ..." per step, "click START END", "done"
#include "Win32Platform.h"

#include "BenchSystem.h"
#include "Globals.h"
#include "SpinRecord.h"
#include "TablespinApp.h"
#include "TablespinDlg.h"
#include "TempDir.h"
#include "resource.h"

#include <chrono>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <iostream>
#include <string>

namespace {
// One line to the benchmark, at once (the C library of Windows buffers a pipe whole).
void Say(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::putchar('\n');
    std::fflush(stdout);
}

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(BenchSystem::Clock::now().time_since_epoch()).count();
}

std::int64_t Ns(BenchSystem::Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// Also notes, at each tone, which entry the step selected and which one is at the box's top.
class SubjectSystem : public BenchSystem {
public:
    BOOL Beep(DWORD dwFreq, DWORD dwDuration) override {
        selections.push_back(static_cast<int>(::SendMessageA(list, LB_GETCURSEL, 0, 0)));
        tops.push_back(static_cast<int>(::SendMessageA(list, LB_GETTOPINDEX, 0, 0)));
        return BenchSystem::Beep(dwFreq, dwDuration);
    }

    HWND list = nullptr;
    std::vector<int> selections, tops;
};

SubjectSystem* g_system = nullptr;

// Handles the window's messages for a while, so that it is on the screen and settled.
void Settle(DWORD milliseconds) {
    DWORD start = ::GetTickCount();
    MSG msg;
    while (::GetTickCount() - start < milliseconds) {
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(5);
    }
}

void ReportBox(HWND list) {
    RECT client = {};
    ::GetClientRect(list, &client);
    POINT origin = {0, 0};
    ::ClientToScreen(list, &origin);
    int itemHeight = static_cast<int>(::SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    Say("box %ld %ld %ld %ld %d", origin.x, origin.y, client.right, client.bottom, itemHeight);
}

// Answers the benchmark's clock readings until it says go.
void AwaitGo() {
    Say("ready");
    std::string line;
    while (std::getline(std::cin, line) && line != "go")
        if (line == "sync")
            Say("now %" PRId64, Now());
}

void ReportSteps(std::int64_t clickStart, std::int64_t clickEnd) {
    for (std::size_t i = 0; i < g_system->steps.size(); ++i) {
        const BenchSystem::Step& step = g_system->steps[i];
        SpinRecord::Step out;
        out.selection = g_system->selections[i];
        out.top = g_system->tops[i];
        out.toneStart = Ns(step.toneStart);
        out.toneEnd = Ns(step.toneEnd);
        out.pauseStart = Ns(step.pauseStart);
        out.pauseEnd = Ns(step.pauseEnd);
        out.pause = step.pause;
        Say("%s", FormatStep(out).c_str());
    }
    Say("click %" PRId64 " %" PRId64, clickStart, clickEnd);
    Say("done");
}

// Inside the main dialog's modal loop: settle, report the box, spin when told, close.
void SpinWhenTold(CDialog* dialog) {
    HWND hDlg = dialog->m_hWnd;
    g_system->list = ::GetDlgItem(hDlg, IDC_RESTAURANT_LIST);
    Settle(500);
    ReportBox(g_system->list);
    AwaitGo();
    std::int64_t clickStart = Now();
    ::SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_SPIN, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, IDC_SPIN)));
    std::int64_t clickEnd = Now();
    ReportSteps(clickStart, clickEnd);
    dialog->EndDialog(IDCANCEL);
}

void RunSpin(int startDelay, int r) {
    TempDir dir;
    std::string items;
    for (int i = 0; i < 20; ++i)
        items += (i ? ",Diner " : "Diner ") + std::to_string(i);
    dir.Write("tablespin.ini", "[Restaurants]\r\nItems=" + items + "\r\n");
    g_strIniPath = dir.File("tablespin.ini").c_str();
    SubjectSystem services;
    g_system = &services;
    services.Feed(startDelay - 33, r);
    CTablespinDlg dlg;
    dlg.DoModal();
    g_system = nullptr;
}
}  // namespace

int main() {
    AfxInitToolkit();
    theApp.InitNamesFromModulePath("C:\\Tablespin.exe");
    CDialog::SetShownHook(&SpinWhenTold);
    std::string line;
    while (std::getline(std::cin, line) && line != "quit") {
        int startDelay = 0, r = 0;
        if (std::sscanf(line.c_str(), "spin %d %d", &startDelay, &r) == 2)
            RunSpin(startDelay, r);
    }
    return 0;
}
