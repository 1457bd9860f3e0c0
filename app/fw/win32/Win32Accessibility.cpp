// Win32Accessibility: names from labels, live regions and announcements through the system's
// accessibility properties.
#include "Win32Platform.h"
// The accessibility interfaces' and properties' GUIDs (oleacc.h) are defined here: from the
// system's uuid library they come with every other GUID Windows has, 40 KB of the executable.
#include <initguid.h>

#include "Win32Accessibility.h"

#include "DialogLabels.h"
#include "DialogTemplates.h"
#include "Win32NameText.h"

#include <commctrl.h>

#include <cwctype>
#include <vector>

namespace {
// The live setting's property: the UI Automation property LiveSetting (Windows 8 and later).
constexpr GUID kLiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;  // LiveSetting's Polite

// The binding's accessibility state: the property services, made on first use and kept for the
// process's life (the properties they set are taken off each dialog as it closes).
struct State {
    IAccPropServices* services = nullptr;
    bool tried = false;
};
State g_state;

// A text as the controls show a name: UTF-8 where it is valid UTF-8, else the ANSI code page,
// so that what is heard is what the list shows.
std::wstring Wide(LPCSTR text) { return Win32NameText::Shown(text); }

std::wstring TextOf(HWND hWnd) {
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(hWnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(hWnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool IsBlank(const std::wstring& text) {
    for (wchar_t ch : text)
        if (!std::iswspace(ch))
            return false;
    return true;
}
}  // namespace

IAccPropServices* Win32Accessibility::Services() {
    if (!g_state.tried) {
        g_state.tried = true;
        // The thread's apartment; a second call where it is one already changes nothing.
        ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        if (FAILED(::CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                      reinterpret_cast<void**>(&g_state.services))))
            g_state.services = nullptr;
    }
    return g_state.services;
}

IAccPropServices* Win32Accessibility::UseServices(IAccPropServices* services) {
    IAccPropServices* previous = Services();
    g_state.services = services;
    g_state.tried = services != nullptr;
    return previous;
}

void Win32Accessibility::SetName(HWND hWnd, const std::wstring& name) {
    if (IAccPropServices* services = Services())
        services->SetHwndPropStr(hWnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                 name.c_str());
}

void Win32Accessibility::MakeLiveRegion(HWND hWnd) {
    if (IAccPropServices* services = Services()) {
        VARIANT polite;
        ::VariantInit(&polite);
        polite.vt = VT_I4;
        polite.lVal = kPolite;
        services->SetHwndProp(hWnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSettingProperty, polite);
    }
}

void Win32Accessibility::Describe(HWND hDlg, const DialogTemplate& dialogTemplate) {
    for (int i = 0; i < dialogTemplate.controlCount; ++i) {
        const ControlTemplate& control = dialogTemplate.controls[i];
        const ControlTemplate* label = NamingLabel(dialogTemplate, control);
        HWND hWnd = control.id != IDC_STATIC ? ::GetDlgItem(hDlg, control.id) : nullptr;
        if (hWnd == nullptr || (label == nullptr && !IsOutputField(control)))
            continue;
        if (!IsOutputField(control)) {
            SetName(hWnd, Wide(ReadableLabel(label->text)));
            continue;
        }
        MakeLiveRegion(hWnd);
        ::SetWindowSubclass(hWnd, &OutputField, 0, reinterpret_cast<DWORD_PTR>(label ? label->text : nullptr));
        OnOutputText(hWnd, label ? label->text : nullptr);
    }
}

// An output field's text: its name follows, and a text that is not blank is reported.
LRESULT CALLBACK Win32Accessibility::OutputField(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                 DWORD_PTR label) {
    if (message == WM_NCDESTROY)
        ::RemoveWindowSubclass(hWnd, &OutputField, 0);
    LRESULT result = ::DefSubclassProc(hWnd, message, wParam, lParam);
    if (message == WM_SETTEXT && result) {
        OnOutputText(hWnd, reinterpret_cast<LPCSTR>(label));
        if (!IsBlank(TextOf(hWnd)))
            ReportChange(hWnd);
    }
    return result;
}

void Win32Accessibility::OnOutputText(HWND hWnd, LPCSTR label) {
    std::wstring name = label != nullptr ? Wide(ReadableLabel(label)) : L"";
    std::wstring text = TextOf(hWnd);
    if (!IsBlank(text))
        name += (name.empty() ? L"" : L" ") + text;
    SetName(hWnd, name);
}

void Win32Accessibility::Announce(HWND hAbout, LPCSTR text) {
    HWND hDlg = ::GetAncestor(hAbout, GA_ROOT);
    HWND region = AnnouncementOf(hDlg);
    if (region == nullptr) {
        // Drawn nowhere (no size), reached by no key, after every control in reading order.
        region = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, hDlg,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(kAnnouncementId)),
                                   ::GetModuleHandleW(nullptr), nullptr);
        if (region == nullptr)
            return;
        MakeLiveRegion(region);
    }
    std::wstring wide = Wide(text);
    ::SetWindowTextW(region, wide.c_str());
    SetName(region, wide);
    ReportChange(region);
}

void Win32Accessibility::Forget(HWND hDlg) {
    IAccPropServices* services = Services();
    if (services == nullptr)
        return;
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(hDlg, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    MSAAPROPID properties[] = {PROPID_ACC_NAME, kLiveSettingProperty};
    for (HWND child : children)
        services->ClearHwndProps(child, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties, 2);
}
