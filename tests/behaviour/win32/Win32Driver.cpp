// The behaviour suite's driver for the Win32 binding: input reaches the dialogs as real window
// messages (mouse clicks posted to controls, keys as keyboard input, typed characters posted to
// the focused control), pumped through IsDialogMessage as the dialog manager's own modal loop
// would; what the user sees is read back from the windows themselves.
#include "Win32Platform.h"

#include "Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Win32Driver : public Driver {
public:
    void Click(int controlId) override;
    void ClickListEntry(int controlId, int index) override;
    void PressKey(unsigned key, unsigned modifiers) override;
    void Type(const std::string& text) override;
    void ClickCloseBox() override;
    void ChooseSystemMenuItem(UINT id) override;
    void SendSysCommand(UINT command) override;
    void QueueKey(unsigned key) override { SendKeys(key, ModNone); }
    void QueueClick(int controlId) override;
    void QueueCloseRequest() override;

    std::string Text(int controlId) const override { return WindowText(Control(controlId)); }
    bool IsEnabled(int controlId) const override { return ::IsWindowEnabled(Control(controlId)) != FALSE; }
    bool IsChecked(int controlId) const override;
    int FocusedControl() const override;
    std::vector<std::string> ListEntries(int controlId) const override;
    int ListSelection(int controlId) const override;
    std::vector<MenuItem> SystemMenu() const override;
    std::string WindowTitle() const override { return WindowText(DialogWindow()); }

private:
    void Settle() override { Pump(); }
    bool IsShowing(const CDialog& dialog) const override;
    HWND DialogWindow() const { return Dialog().m_hWnd; }
    HWND Control(int controlId) const { return ::GetDlgItem(DialogWindow(), controlId); }
    static std::string WindowText(HWND hWnd);
    static std::string EntryText(HWND list, int index);
    // Posts a click (nothing for a hidden or disabled control, which mouse input never reaches).
    static bool PostClick(HWND hWnd, POINT at);
    static POINT CenterOf(HWND hWnd);
    void ClickAt(HWND hWnd, POINT at);
    static void SendKeys(unsigned key, unsigned modifiers);
    LPARAM CloseBoxPoint() const;
    void PostAndPump(UINT message, WPARAM wParam, LPARAM lParam);
    // Handles every message waiting, as the innermost dialog's modal loop does.
    void Pump();
};

// A dialog that EndDialog has ended is hidden at once, though its window lasts until its loop returns.
bool Win32Driver::IsShowing(const CDialog& dialog) const {
    return dialog.m_hWnd != nullptr && ::IsWindowVisible(dialog.m_hWnd);
}

void Win32Driver::Pump() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        CDialog* active = CDialog::GetActiveDialog();
        if (active != nullptr && active->m_hWnd != nullptr && ::IsDialogMessageA(active->m_hWnd, &msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

void Win32Driver::PostAndPump(UINT message, WPARAM wParam, LPARAM lParam) {
    ::PostMessageA(DialogWindow(), message, wParam, lParam);
    Pump();
}

bool Win32Driver::PostClick(HWND hWnd, POINT at) {
    if (hWnd == nullptr || !::IsWindowVisible(hWnd) || !::IsWindowEnabled(hWnd))
        return false;
    LPARAM where = MAKELPARAM(at.x, at.y);
    ::PostMessageA(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, where);
    ::PostMessageA(hWnd, WM_LBUTTONUP, 0, where);
    return true;
}

POINT Win32Driver::CenterOf(HWND hWnd) {
    RECT client = {};
    ::GetClientRect(hWnd, &client);
    return {client.right / 2, client.bottom / 2};
}

void Win32Driver::ClickAt(HWND hWnd, POINT at) {
    if (PostClick(hWnd, at))
        Pump();
}

void Win32Driver::Click(int controlId) { ClickAt(Control(controlId), CenterOf(Control(controlId))); }

void Win32Driver::QueueClick(int controlId) { PostClick(Control(controlId), CenterOf(Control(controlId))); }

// An entry out of sight is scrolled into view first, as the user would with the scroll bar.
void Win32Driver::ClickListEntry(int controlId, int index) {
    HWND list = Control(controlId);
    RECT item = {};
    RECT client = {};
    ::GetClientRect(list, &client);
    ::SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    if (item.top < client.top || item.bottom > client.bottom) {
        ::SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        ::SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    }
    ClickAt(list, {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
}

INPUT KeyInput(WORD key, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(::MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// Keys go in as keyboard input, modifiers held around them, so that the system's own keyboard
// handling (the key state, Alt's system keys, F1's help message) sees what a keyboard gives.
void Win32Driver::PressKey(unsigned key, unsigned modifiers) {
    SendKeys(key, modifiers);
    Pump();
}

void Win32Driver::SendKeys(unsigned key, unsigned modifiers) {
    std::vector<WORD> held;
    if (modifiers & ModShift) held.push_back(VK_SHIFT);
    if (modifiers & ModCtrl) held.push_back(VK_CONTROL);
    if (modifiers & ModAlt) held.push_back(VK_MENU);
    std::vector<INPUT> inputs;
    for (WORD modifier : held)
        inputs.push_back(KeyInput(modifier, false));
    inputs.push_back(KeyInput(static_cast<WORD>(key), false));
    inputs.push_back(KeyInput(static_cast<WORD>(key), true));
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        inputs.push_back(KeyInput(*it, true));
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void Win32Driver::Type(const std::string& text) {
    for (char ch : text) {
        HWND target = ::GetFocus() != nullptr ? ::GetFocus() : DialogWindow();
        ::PostMessageA(target, WM_CHAR, static_cast<unsigned char>(ch), 1);
        Pump();
    }
}

// Releasing the mouse over the close box sends SC_CLOSE, with the point where it was released.
LPARAM Win32Driver::CloseBoxPoint() const {
    RECT window = {};
    ::GetWindowRect(DialogWindow(), &window);
    LONG x = window.right - ::GetSystemMetrics(SM_CXSIZE) / 2 - ::GetSystemMetrics(SM_CXFIXEDFRAME);
    LONG y = window.top + ::GetSystemMetrics(SM_CYFIXEDFRAME) + ::GetSystemMetrics(SM_CYSIZE) / 2;
    return MAKELPARAM(x, y);
}

void Win32Driver::ClickCloseBox() { PostAndPump(WM_SYSCOMMAND, SC_CLOSE, CloseBoxPoint()); }

void Win32Driver::QueueCloseRequest() { ::PostMessageA(DialogWindow(), WM_SYSCOMMAND, SC_CLOSE, CloseBoxPoint()); }

// Choosing an entry of the system menu sends its command, if the menu holds it enabled.
void Win32Driver::ChooseSystemMenuItem(UINT id) {
    HMENU menu = ::GetSystemMenu(DialogWindow(), FALSE);
    UINT state = menu != nullptr ? ::GetMenuState(menu, id, MF_BYCOMMAND) : static_cast<UINT>(-1);
    if (state == static_cast<UINT>(-1) || (state & (MF_DISABLED | MF_GRAYED))) {
        ADD_FAILURE() << "the system menu holds no enabled entry " << id;
        return;
    }
    PostAndPump(WM_SYSCOMMAND, id, 0);
}

void Win32Driver::SendSysCommand(UINT command) { PostAndPump(WM_SYSCOMMAND, command, 0); }

std::string Win32Driver::WindowText(HWND hWnd) {
    int length = ::GetWindowTextLengthA(hWnd);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int copied = ::GetWindowTextA(hWnd, text.data(), length + 1);
    text.resize(static_cast<size_t>(copied));
    return text;
}

bool Win32Driver::IsChecked(int controlId) const {
    return ::SendMessageA(Control(controlId), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int Win32Driver::FocusedControl() const {
    HWND focus = ::GetFocus();
    return (focus != nullptr && ::IsChild(DialogWindow(), focus)) ? ::GetDlgCtrlID(focus) : 0;
}

// An entry as an 8-bit caller reads it: fetched as UTF-16 and converted to the system's code
// page, as the list box itself converts for LB_GETTEXT sent as an 8-bit message. It is not sent
// so because Wine 8.0's user32 makes that conversion (WINPROC_CallProcAtoW) through a stack
// buffer of 512 characters, which a longer entry overruns, taking the test program down.
std::string Win32Driver::EntryText(HWND list, int index) {
    auto item = static_cast<WPARAM>(index);
    int wideLength = static_cast<int>(::SendMessageW(list, LB_GETTEXTLEN, item, 0));
    std::wstring wide(static_cast<size_t>(std::max(wideLength, 0)) + 1, L'\0');
    int copied = static_cast<int>(::SendMessageW(list, LB_GETTEXT, item, reinterpret_cast<LPARAM>(wide.data())));
    if (copied <= 0)
        return {};
    int length = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), copied, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, wide.data(), copied, text.data(), length, nullptr, nullptr);
    return text;
}

std::vector<std::string> Win32Driver::ListEntries(int controlId) const {
    HWND list = Control(controlId);
    std::vector<std::string> entries;
    int count = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        entries.push_back(EntryText(list, i));
    return entries;
}

int Win32Driver::ListSelection(int controlId) const {
    return static_cast<int>(::SendMessageA(Control(controlId), LB_GETCURSEL, 0, 0));
}

std::vector<Driver::MenuItem> Win32Driver::SystemMenu() const {
    HMENU menu = ::GetSystemMenu(DialogWindow(), FALSE);
    std::vector<MenuItem> items;
    int count = menu != nullptr ? ::GetMenuItemCount(menu) : 0;
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = sizeof text;
        ::GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info);
        bool separator = (info.fType & MFT_SEPARATOR) != 0;
        items.push_back({separator, separator ? 0 : info.wID, separator ? "" : text});
    }
    return items;
}

}  // namespace

Driver& Driver::Get() {
    static Win32Driver driver;
    return driver;
}
