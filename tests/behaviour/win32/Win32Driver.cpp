// The behaviour suite's driver for the Win32 binding: input reaches the dialogs as real window
// messages (mouse clicks posted to controls, keys as keyboard input, typed characters posted to
// the focused control), pumped through IsDialogMessage as the dialog manager's own modal loop
// would; what the user sees is read back from the windows themselves.
#include "Win32Platform.h"

#include "CCheckListBox.h"
#include "CListBox.h"
#include "Driver.h"
#include "Win32NameText.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::wstring Wide(const std::string& utf8) {
    int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), length);
    return text;
}

// A check list is a list view; a list box is not.
bool IsCheckList(HWND control) {
    wchar_t name[32] = {};
    ::GetClassNameW(control, name, 32);
    return std::wstring(name) == WC_LISTVIEWW;
}

std::wstring CheckListEntry(HWND list, int index) {
    wchar_t text[256] = {};
    LVITEMW item = {};
    item.pszText = text;
    item.cchTextMax = 256;
    ::SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return text;
}

std::string Utf8(const std::wstring& text) {
    int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
    return bytes;
}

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
    std::string ShownText(int controlId) const override { return Utf8(WideText(Control(controlId))); }
    bool IsEnabled(int controlId) const override { return ::IsWindowEnabled(Control(controlId)) != FALSE; }
    bool IsChecked(int controlId) const override;
    int FocusedControl() const override;
    std::vector<std::string> ListEntries(int controlId) const override;
    std::vector<std::string> ShownListEntries(int controlId) const override;
    std::vector<bool> ListChecks(int controlId) const override;
    int ListSelection(int controlId) const override;
    std::vector<MenuItem> SystemMenu() const override;
    std::string WindowTitle() const override { return WindowText(DialogWindow()); }

private:
    void Settle() override { Pump(); }
    bool IsShowing(const CDialog& dialog) const override;
    HWND DialogWindow() const { return Dialog().m_hWnd; }
    HWND Control(int controlId) const { return ::GetDlgItem(DialogWindow(), controlId); }
    static std::string WindowText(HWND hWnd);
    static std::wstring WideText(HWND hWnd);
    static std::wstring ShownEntry(HWND list, int index);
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
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        CDialog* active = CDialog::GetActiveDialog();
        if (active != nullptr && active->m_hWnd != nullptr && ::IsDialogMessageW(active->m_hWnd, &msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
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
    if (IsCheckList(list)) {
        ::SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), FALSE);
        RECT label = {LVIR_LABEL, 0, 0, 0};
        ::SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&label));
        ClickAt(list, {(label.left + label.right) / 2, (label.top + label.bottom) / 2});
        return;
    }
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

// Each UTF-16 unit as the keyboard's WM_CHAR (a character beyond the first plane as its two halves).
void Win32Driver::Type(const std::string& text) {
    for (wchar_t unit : Wide(text)) {
        HWND target = ::GetFocus() != nullptr ? ::GetFocus() : DialogWindow();
        ::PostMessageW(target, WM_CHAR, unit, 1);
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

// A window's text as the program reads it (CWnd::GetWindowText).
std::string Win32Driver::WindowText(HWND hWnd) {
    CWnd window;
    window.Attach(hWnd);
    CString text;
    window.GetWindowText(text);
    window.Detach();
    return text.Bytes();
}

std::wstring Win32Driver::WideText(HWND hWnd) {
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(hWnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(std::max(::GetWindowTextW(hWnd, text.data(), static_cast<int>(text.size())), 0)));
    return text;
}

bool Win32Driver::IsChecked(int controlId) const {
    return ::SendMessageA(Control(controlId), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int Win32Driver::FocusedControl() const {
    HWND focus = ::GetFocus();
    return (focus != nullptr && ::IsChild(DialogWindow(), focus)) ? ::GetDlgCtrlID(focus) : 0;
}

std::wstring Win32Driver::ShownEntry(HWND list, int index) {
    auto item = static_cast<WPARAM>(index);
    int length = static_cast<int>(::SendMessageW(list, LB_GETTEXTLEN, item, 0));
    std::wstring text(static_cast<size_t>(std::max(length, 0)) + 1, L'\0');
    int copied = static_cast<int>(::SendMessageW(list, LB_GETTEXT, item, reinterpret_cast<LPARAM>(text.data())));
    text.resize(static_cast<size_t>(std::max(copied, 0)));
    return text;
}

// The entries' bytes as the program reads them (CListBox::GetText); an entry whose drawn text
// is not what its bytes show is given as the drawn text's UTF-8, so that a test sees it differ.
std::vector<std::string> Win32Driver::ListEntries(int controlId) const {
    if (IsCheckList(Control(controlId)))
        return ShownListEntries(controlId);
    CListBox list;
    list.Attach(Control(controlId));
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString bytes;
        list.GetText(i, bytes);
        std::wstring shown = ShownEntry(list.m_hWnd, i);
        entries.push_back(Win32NameText::Shown(bytes.Bytes()) == shown ? bytes.Bytes() : Utf8(shown));
    }
    list.Detach();
    return entries;
}

std::vector<std::string> Win32Driver::ShownListEntries(int controlId) const {
    HWND list = Control(controlId);
    std::vector<std::string> entries;
    if (IsCheckList(list)) {
        int count = static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
            entries.push_back(Utf8(CheckListEntry(list, i)));
        return entries;
    }
    int count = static_cast<int>(::SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        entries.push_back(Utf8(ShownEntry(list, i)));
    return entries;
}

std::vector<bool> Win32Driver::ListChecks(int controlId) const {
    CCheckListBox list;
    list.Attach(Control(controlId));
    std::vector<bool> checks;
    for (int i = 0; i < list.GetCount(); ++i)
        checks.push_back(list.GetCheck(i) == BST_CHECKED);
    list.Detach();
    return checks;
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
