// Dialogs against the screen's work area: one that fits opens at its template's font size, one
// too big for the screen opens with a smaller font, whole on the screen; whether its template
// shows it or the modal loop does.
#include "Win32Platform.h"

#include "CDialog.h"
#include "DialogTemplate.h"
#include "DialogTemplates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

namespace {
// A test case fills g_template, the replacement lookup hands it out for this id, and DoModal opens
// the dialog from it. The shown hook then measures the live window into g_opened and ends the
// dialog, so the assertions read the results after the window's modal run is over.
constexpr UINT kFitTestId = 0x7E10;
const ControlTemplate kControls[] = {
    {IDOK, ControlKind::Button, "OK", 0, 4, 4, 40, 14, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP}};
DialogTemplate g_template = {};

// Other ids still reach the regular table while this lookup is installed.
const DialogTemplate* FindWithTestTemplate(UINT id) { return id == kFitTestId ? &g_template : FindDialogTemplate(id); }

// The dialog as it was on screen.
struct Opened {
    RECT window;
    RECT work;
    int fontHeight;  // pixels
};
Opened g_opened = {};

// Runs inside DoModal, so it must end the dialog itself or the test would wait for a user; the
// measuring comes first, while the window is still open.
void MeasureAndClose(CDialog* dialog) {
    HWND hDlg = dialog->m_hWnd;
    ::GetWindowRect(hDlg, &g_opened.window);
    MONITORINFO monitor = {};
    // GetMonitorInfoW fails unless the structure's size is filled in beforehand.
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(hDlg, MONITOR_DEFAULTTOPRIMARY), &monitor);
    g_opened.work = monitor.rcWork;
    LOGFONTW font = {};
    ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(hDlg, WM_GETFONT, 0, 0)), sizeof font, &font);
    // lfHeight is negative when it gives the character height, hence the absolute value.
    g_opened.fontHeight = std::abs(font.lfHeight);
    dialog->EndDialog(IDOK);
}

int TemplateFontHeight(int pointSize) {
    HDC screen = ::GetDC(nullptr);
    // A point is 1/72 inch: at 96 pixels an inch, 8 points give 8 * 96 / 72 = 10.67, which MulDiv
    // rounds to 11.
    int height = ::MulDiv(pointSize, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
    ::ReleaseDC(nullptr, screen);
    return height;
}

struct FitCase {
    const char* what;
    // With base units of 6 by 13 pixels, 1100 units are 1650 pixels wide and 700 units are 1137
    // high, each past the screen; 300 by 170 is about 450 by 276.
    int cx, cy;  // dialog units, on the session's 1280 x 1024 screen
    DWORD shownByTemplate;
    bool shrinks;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's description instead of
// its raw bytes.
void PrintTo(const FitCase& fit, std::ostream* out) { *out << fit.what; }

class Win32DialogFitTest : public ::testing::TestWithParam<FitCase> {
protected:
    void SetUp() override {
        AfxSetDialogTemplates(&FindWithTestTemplate);
        CDialog::SetShownHook(&MeasureAndClose);
        // Keeps one case's measurements from reaching the next.
        g_opened = {};
    }
    void TearDown() override {
        CDialog::SetShownHook(nullptr);
        AfxSetDialogTemplates(&FindDialogTemplate);
    }
};

TEST_P(Win32DialogFitTest, OpensWholeOnTheScreenWithASmallerFontOnlyWhenItMustBe) {
    const FitCase& fit = GetParam();
    g_template = {kFitTestId,
                  true,
                  0,
                  0,
                  fit.cx,
                  fit.cy,
                  WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | fit.shownByTemplate,
                  0,
                  "Fit",
                  8,
                  "MS Sans Serif",
                  0,
                  false,
                  1,
                  kControls,
                  1};
    CDialog dialog(kFitTestId);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_LE(g_opened.window.right - g_opened.window.left, g_opened.work.right - g_opened.work.left);
    EXPECT_LE(g_opened.window.bottom - g_opened.window.top, g_opened.work.bottom - g_opened.work.top);
    if (fit.shrinks)
        EXPECT_LT(g_opened.fontHeight, TemplateFontHeight(8));
    else
        EXPECT_EQ(g_opened.fontHeight, TemplateFontHeight(8));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Win32DialogFitTest,
                         ::testing::Values(FitCase{"fits", 300, 170, 0, false},
                                           FitCase{"fits, shown by its template", 300, 170, WS_VISIBLE, false},
                                           FitCase{"too wide", 1100, 170, 0, true},
                                           FitCase{"too tall, shown by its template", 300, 700, WS_VISIBLE, true}));
}  // namespace
