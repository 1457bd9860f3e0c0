// The in-memory dialog templates: the windows Windows makes from them have the identifiers,
// classes, texts, styles, dialog-unit rectangles, order and font of res/DialogTemplates.cpp.
#include "Win32Platform.h"

#include "DialogTemplates.h"
#include "Win32CheckList.h"
#include "Win32DialogTemplate.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {
INT_PTR CALLBACK NoHandling(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

LPCSTR ClassName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Button: return "Button";
    case ControlKind::Static: return "Static";
    case ControlKind::ListBox: return "ListBox";
    case ControlKind::Edit: return "Edit";
    case ControlKind::CheckList: return "SysListView32";
    }
    return "";
}

std::string Text(HWND hWnd) {
    char text[256] = {};
    ::GetWindowTextA(hWnd, text, sizeof text);
    return text;
}

// Windows converts a template's position and its size to pixels each on its own.
RECT InDialogUnits(HWND dialog, int x, int y, int cx, int cy) {
    RECT place = {x, y, cx, cy};
    ::MapDialogRect(dialog, &place);
    return {place.left, place.top, place.left + place.right, place.top + place.bottom};
}

// A control's rectangle in its dialog's client coordinates.
RECT PlaceOf(HWND control) {
    RECT rect = {};
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void ExpectControl(HWND dialog, HWND control, const ControlTemplate& expected) {
    char className[64] = {};
    ::GetClassNameA(control, className, sizeof className);
    EXPECT_STRCASEEQ(className, ClassName(expected.kind));
    EXPECT_EQ(static_cast<WORD>(::GetDlgCtrlID(control)), static_cast<WORD>(expected.id));
    // The dialog manager draws the border of a list or edit box as a sunken client edge, and an
    // empty list box or list view hides its scroll bar until it is needed.
    DWORD style = static_cast<DWORD>(::GetWindowLongA(control, GWL_STYLE));
    DWORD exStyle = static_cast<DWORD>(::GetWindowLongA(control, GWL_EXSTYLE));
    if (exStyle & WS_EX_CLIENTEDGE)
        style |= WS_BORDER;
    if (expected.kind == ControlKind::ListBox || expected.kind == ControlKind::CheckList)
        style |= expected.style & WS_VSCROLL;
    EXPECT_EQ(style & expected.style, static_cast<DWORD>(expected.style)) << std::hex << style;
    if (expected.iconId == 0)
        EXPECT_EQ(Text(control), expected.text);
    else
        EXPECT_NE(::SendMessageA(control, STM_GETICON, 0, 0), 0) << "the icon is shown";
    RECT want = InDialogUnits(dialog, expected.x, expected.y, expected.cx, expected.cy);
    RECT got = PlaceOf(control);
    EXPECT_EQ(got.left, want.left);
    EXPECT_EQ(got.top, want.top);
    if (expected.iconId != 0)
        return;  // an icon static takes the icon's own size
    EXPECT_EQ(got.right, want.right);
    // A list box without LBS_NOINTEGRALHEIGHT shows whole lines only, so it may come out shorter.
    if (expected.kind == ControlKind::ListBox)
        EXPECT_LE(got.bottom, want.bottom);
    else
        EXPECT_EQ(got.bottom, want.bottom);
}

class Win32DialogTemplateTest : public testing::TestWithParam<UINT> {};

TEST_P(Win32DialogTemplateTest, WindowsBuildsTheDialogAsDescribed) {
    const DialogTemplate& source = *FindDialogTemplate(GetParam());
    Win32DialogTemplate memory(source, source.pointSize);
    Win32CheckList::RegisterClass();
    HWND dialog = ::CreateDialogIndirectParamA(::GetModuleHandleA(nullptr), memory.Get(), nullptr, &NoHandling, 0);
    ASSERT_NE(dialog, nullptr);

    EXPECT_EQ(Text(dialog), source.caption);
    DWORD style = static_cast<DWORD>(::GetWindowLongA(dialog, GWL_STYLE));
    EXPECT_EQ(style & (source.style & ~DS_SETFONT), source.style & ~DS_SETFONT) << std::hex << style;
    EXPECT_EQ(static_cast<DWORD>(::GetWindowLongA(dialog, GWL_EXSTYLE)) & source.exStyle, source.exStyle);
    RECT client = {};
    ::GetClientRect(dialog, &client);
    RECT size = InDialogUnits(dialog, 0, 0, source.cx, source.cy);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(client.bottom, size.bottom);
    LOGFONTA font = {};
    ::GetObjectA(reinterpret_cast<HFONT>(::SendMessageA(dialog, WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, source.faceName);

    HWND control = ::GetWindow(dialog, GW_CHILD);
    for (int i = 0; i < source.controlCount; ++i, control = ::GetWindow(control, GW_HWNDNEXT)) {
        SCOPED_TRACE(testing::Message() << "control " << i + 1);
        ASSERT_NE(control, nullptr);
        ExpectControl(dialog, control, source.controls[i]);
    }
    EXPECT_EQ(control, nullptr) << "no controls beyond the template's";
    ::DestroyWindow(dialog);
}

INSTANTIATE_TEST_SUITE_P(Templates, Win32DialogTemplateTest,
                         testing::Values(IDD_TABLESPIN_DIALOG, IDD_ABOUTBOX, IDD_FAIRPICKS));

}  // namespace
