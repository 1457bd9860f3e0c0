// Win32Accessibility: names from labels, live regions and announcements through the system's
// accessibility properties.
#include "Win32Platform.h"
// The accessibility interfaces' and properties' GUIDs (oleacc.h) are defined here: from the
// system's uuid library they come with every other GUID Windows has, 40 KB of the executable.
#include <initguid.h>

#include "Win32Accessibility.h"

#include "DialogLabels.h"
#include "DialogTemplate.h"
#include "Win32DialogProcedure.h"
#include "Win32LateFunction.h"
#include "Win32NameText.h"

#include <commctrl.h>

#include <algorithm>
#include <cwctype>
#include <vector>

namespace {
// The live setting's property: the UI Automation property LiveSetting (Windows 8 and later).
constexpr GUID kLiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;  // LiveSetting's Polite

// A dialog whose windows are described, while it is open.
struct OpenDialog {
    HWND hDlg;
    const DialogTemplate* source;
};

// The binding's accessibility state: whether a client has asked yet, the property services
// (made at that first question and kept for the process's life; the properties they set are
// taken off each dialog as it closes) and the open dialogs to describe then.
struct State {
    IAccPropServices* services = nullptr;
    bool made = false;
    bool asked = false;
    std::vector<OpenDialog> open;
};
State g_state;

// The common controls' subclassing, looked up at the first dialog rather than imported: an
// import loads comctl32, and the theming it starts, before the program's first line runs.
BOOL Subclass(HWND hWnd, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data) {
    static auto* set = Win32LateFunction<decltype(::SetWindowSubclass)>(L"comctl32.dll", "SetWindowSubclass", kAsManifestSays);
    return set != nullptr && set(hWnd, procedure, id, data);
}

BOOL Unsubclass(HWND hWnd, SUBCLASSPROC procedure, UINT_PTR id) {
    static auto* remove =
        Win32LateFunction<decltype(::RemoveWindowSubclass)>(L"comctl32.dll", "RemoveWindowSubclass", kAsManifestSays);
    return remove != nullptr && remove(hWnd, procedure, id);
}

LRESULT DefaultSubclassProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    static auto* next = Win32LateFunction<decltype(::DefSubclassProc)>(L"comctl32.dll", "DefSubclassProc", kAsManifestSays);
    return next(hWnd, message, wParam, lParam);  // only called in a subclass, which Subclass made
}

// COM's part, from ole32 at the first question.
IAccPropServices* MakeServices() {
    static auto* initialize = Win32LateFunction<decltype(::CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
    static auto* create = Win32LateFunction<decltype(::CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
    if (initialize == nullptr || create == nullptr)
        return nullptr;
    // The thread's apartment; a second call where it is one already changes nothing.
    initialize(nullptr, COINIT_APARTMENTTHREADED);
    IAccPropServices* services = nullptr;
    if (FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                      reinterpret_cast<void**>(&services))))
        return nullptr;
    return services;
}

// A text as the controls show a name: UTF-8 where it is valid UTF-8, else the ANSI code page,
// so that what is heard is what the list shows.
std::wstring Wide(LPCSTR text) { return Win32NameText::Shown(text); }

std::wstring TextOf(HWND hWnd) {
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(hWnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(hWnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Calls visit(hWnd, control, label) for each window of the dialog that screen readers learn more
// of: a control that a label names, and an output field (label: its own, or nullptr).
template <class Visit>
void ForEachDescribed(HWND hDlg, const DialogTemplate& dialogTemplate, Visit visit) {
    for (int i = 0; i < dialogTemplate.controlCount; ++i) {
        const ControlTemplate& control = dialogTemplate.controls[i];
        const ControlTemplate* label = NamingLabel(dialogTemplate, control);
        HWND hWnd = control.id != IDC_STATIC ? ::GetDlgItem(hDlg, control.id) : nullptr;
        if (hWnd != nullptr && (label != nullptr || IsOutputField(control)))
            visit(hWnd, control, label);
    }
}

bool IsBlank(const std::wstring& text) {
    for (wchar_t ch : text)
        if (!std::iswspace(ch))
            return false;
    return true;
}
}  // namespace

IAccPropServices* Win32Accessibility::Services() {
    if (!g_state.asked)
        return nullptr;
    if (!g_state.made) {
        g_state.made = true;
        g_state.services = MakeServices();
    }
    return g_state.services;
}

IAccPropServices* Win32Accessibility::UseServices(IAccPropServices* services) {
    IAccPropServices* previous = g_state.services;
    g_state.services = services;
    g_state.made = services != nullptr;
    g_state.asked = false;
    return previous;
}

void Win32Accessibility::SetName(HWND hWnd, const std::wstring& name) {
    if (IAccPropServices* services = Services())
        services->SetHwndPropStr(hWnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                 name.c_str());
}

void Win32Accessibility::MakeLiveRegion(HWND hWnd) {
    if (IAccPropServices* services = Services()) {
        VARIANT polite{};  // VT_EMPTY until set: what VariantInit would do, without oleaut32
        polite.vt = VT_I4;
        polite.lVal = kPolite;
        services->SetHwndProp(hWnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSettingProperty, polite);
    }
}

// Watches the windows a client may ask about; the properties come at the first question.
void Win32Accessibility::Describe(HWND hDlg, const DialogTemplate& dialogTemplate) {
    g_state.open.push_back({hDlg, &dialogTemplate});
    ForEachDescribed(hDlg, dialogTemplate, [](HWND hWnd, const ControlTemplate& control, const ControlTemplate* label) {
        Subclass(hWnd, &Described, IsOutputField(control) ? kOutputField : kNamedControl,
                            reinterpret_cast<DWORD_PTR>(label ? label->text : nullptr));
    });
    if (g_state.asked)
        Apply(hDlg, dialogTemplate);
}

// Names the dialog's controls, makes its output fields and its announcement live regions.
void Win32Accessibility::Apply(HWND hDlg, const DialogTemplate& dialogTemplate) {
    ForEachDescribed(hDlg, dialogTemplate, [](HWND hWnd, const ControlTemplate& control, const ControlTemplate* label) {
        if (!IsOutputField(control)) {
            SetName(hWnd, Wide(ReadableLabel(label->text)));
            return;
        }
        MakeLiveRegion(hWnd);
        OnOutputText(hWnd, label ? label->text : nullptr);
    });
    if (HWND region = AnnouncementOf(hDlg)) {
        MakeLiveRegion(region);
        SetName(region, TextOf(region));
    }
}

void Win32Accessibility::OnClientAsks() {
    if (g_state.asked)
        return;
    g_state.asked = true;
    for (const OpenDialog& dialog : g_state.open)
        Apply(dialog.hDlg, *dialog.source);
}

// A described window: a client's question comes first; an output field's name follows its text,
// and a text that is not blank is reported.
LRESULT CALLBACK Win32Accessibility::Described(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR role,
                                               DWORD_PTR label) {
    if (message == WM_GETOBJECT) {
        // The dialog's own initialisation first, where it is still to come (a dialog shown
        // before it): a reader reads the texts it sets.
        ::SendMessageW(::GetAncestor(hWnd, GA_ROOT), Win32DialogProcedure::kInitMessage, 0, 0);
        OnClientAsks();
    }
    if (message == WM_NCDESTROY)
        Unsubclass(hWnd, &Described, role);
    LRESULT result = DefaultSubclassProcedure(hWnd, message, wParam, lParam);
    if (role == kOutputField && message == WM_SETTEXT && result) {
        OnOutputText(hWnd, reinterpret_cast<LPCSTR>(label));
        if (!IsBlank(TextOf(hWnd)))
            ReportChange(hWnd);
    }
    return result;
}

void Win32Accessibility::OnOutputText(HWND hWnd, LPCSTR label) {
    if (Services() == nullptr)
        return;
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
        Subclass(region, &Described, kAnnouncement, 0);
        MakeLiveRegion(region);
    }
    std::wstring wide = Wide(text);
    ::SetWindowTextW(region, wide.c_str());
    SetName(region, wide);
    ReportChange(region);
}

void Win32Accessibility::Forget(HWND hDlg) {
    std::erase_if(g_state.open, [hDlg](const OpenDialog& dialog) { return dialog.hDlg == hDlg; });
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
