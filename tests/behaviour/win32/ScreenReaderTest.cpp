// What a screen reader learns of the dialogs on Windows, watched as screen readers watch:
// through an out-of-context WinEvent hook, asking for a window's accessible object (WM_GETOBJECT)
// before reading its name, and through the accessibility properties the program gives (recorded
// here: Wine 8.0's own answer E_NOTIMPL to every one). A reader already running as the window
// opens reads the names at the first focus; with no reader asking, no property is set. The list box and the
// edit box are named by the labels above them; the winner field is a polite live region named by
// its label and its text, which reports one change per rest of a spin, after its text is set; an
// announcement reports one change of a live region whose name is its text.
#include "Win32Platform.h"

#include "Announcement.h"
#include "DialogSession.h"
#include "Win32Accessibility.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {
constexpr GUID kLiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};

std::string Narrow(const std::wstring& text) {
    std::string bytes(text.size() * 3 + 1, '\0');
    bytes.resize(static_cast<size_t>(::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                                           bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                                           nullptr)));
    return bytes;
}

// Accessibility properties set on windows, as the system's services would keep them.
class RecordingProperties : public IAccPropServices {
public:
    std::map<HWND, std::string> names;
    std::map<HWND, LONG> liveSettings;
    std::vector<HWND> cleared;

    HRESULT STDMETHODCALLTYPE SetHwndPropStr(HWND hwnd, DWORD idObject, DWORD idChild, MSAAPROPID idProp,
                                             LPCWSTR str) override {
        if (idObject == static_cast<DWORD>(OBJID_CLIENT) && idChild == CHILDID_SELF && idProp == PROPID_ACC_NAME)
            names[hwnd] = Narrow(str);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetHwndProp(HWND hwnd, DWORD idObject, DWORD idChild, MSAAPROPID idProp,
                                          VARIANT var) override {
        if (idObject == static_cast<DWORD>(OBJID_CLIENT) && idChild == CHILDID_SELF && idProp == kLiveSettingProperty &&
            var.vt == VT_I4)
            liveSettings[hwnd] = var.lVal;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ClearHwndProps(HWND hwnd, DWORD, DWORD, const MSAAPROPID*, int) override {
        cleared.push_back(hwnd);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** ppv) override {
        *ppv = this;
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                            AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                                AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                                 AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override {
        return E_NOTIMPL;
    }
};

// What a reader does first with a window it heard of: it asks for its accessible object.
void AskForObject(HWND hwnd) { ::SendMessageW(hwnd, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT)); }

// A screen reader running before the window opens: for each event it hears of a window (its
// focus on Windows; Wine 8.0 tells the windows' creation alone) it asks for that window's object
// and reads its name and live setting then.
class WindowReader {
public:
    explicit WindowReader(const RecordingProperties& properties) : m_properties(properties) {
        s_reader = this;
        m_hook = ::SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, &Hear, ::GetCurrentProcessId(), 0,
                                   WINEVENT_OUTOFCONTEXT);
    }
    ~WindowReader() {
        ::UnhookWinEvent(m_hook);
        s_reader = nullptr;
    }
    bool Hooked() const { return m_hook != nullptr; }

    // What it read of each window, the first time it read something there.
    std::map<HWND, std::string> names;
    std::map<HWND, LONG> liveSettings;

private:
    static void CALLBACK Hear(HWINEVENTHOOK, DWORD, HWND hwnd, LONG, LONG, DWORD, DWORD) {
        if (s_reader == nullptr || hwnd == nullptr || !::IsWindow(hwnd))
            return;
        AskForObject(hwnd);
        const RecordingProperties& properties = s_reader->m_properties;
        if (auto name = properties.names.find(hwnd); name != properties.names.end())
            s_reader->names.insert(*name);
        if (auto live = properties.liveSettings.find(hwnd); live != properties.liveSettings.end())
            s_reader->liveSettings.insert(*live);
    }

    static inline WindowReader* s_reader = nullptr;
    const RecordingProperties& m_properties;
    HWINEVENTHOOK m_hook = nullptr;
};

// One WinEvent as a hook got it: the control it came from (its identifier; 0 for another
// window), and that window's text and recorded name when it arrived.
struct Heard {
    int control;
    std::string text;
    std::string name;
};

// The live-region changes of this process's windows, as a hook gets them: out of context, as
// screen readers beside the program get them (in order, as this thread handles its messages),
// or in context, the moment the change is reported.
class LiveChangeHook {
public:
    LiveChangeHook(const RecordingProperties& properties, DWORD flags) : m_properties(properties) {
        s_hooks.push_back(this);
        HMODULE self = (flags & WINEVENT_INCONTEXT) ? ::GetModuleHandleW(nullptr) : nullptr;
        m_hook = ::SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, self, &Hear,
                                   ::GetCurrentProcessId(), 0, flags);
    }
    ~LiveChangeHook() {
        ::UnhookWinEvent(m_hook);
        std::erase(s_hooks, this);
    }
    bool Hooked() const { return m_hook != nullptr; }

    std::vector<Heard> heard;

private:
    static void CALLBACK Hear(HWINEVENTHOOK hook, DWORD, HWND hwnd, LONG idObject, LONG idChild, DWORD, DWORD) {
        for (LiveChangeHook* self : s_hooks) {
            if (self->m_hook != hook || hwnd == nullptr || idObject != OBJID_CLIENT || idChild != CHILDID_SELF)
                continue;
            AskForObject(hwnd);
            wchar_t text[256] = {};
            ::GetWindowTextW(hwnd, text, 256);
            auto name = self->m_properties.names.find(hwnd);
            self->heard.push_back(
                {::GetDlgCtrlID(hwnd), Narrow(text), name != self->m_properties.names.end() ? name->second : ""});
        }
    }

    static inline std::vector<LiveChangeHook*> s_hooks;
    const RecordingProperties& m_properties;
    HWINEVENTHOOK m_hook = nullptr;
};

// Handles the messages waiting, as the dialog's modal loop would between two commands.
void HandleWaitingMessages() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

std::string Describe(const std::vector<Heard>& heard) {
    std::string all;
    for (const Heard& h : heard)
        all += "LIVEREGIONCHANGED " + std::to_string(h.control) + " \"" + h.text + "\" name \"" + h.name + "\"\n";
    return all;
}

class ScreenReaderTest : public DialogSession {
protected:
    void SetUp() override {
        DialogSession::SetUp();
        previous = Win32Accessibility::UseServices(&properties);
        ASSERT_TRUE(beside.Hooked());
        ASSERT_TRUE(inside.Hooked());
    }
    void TearDown() override { Win32Accessibility::UseServices(previous); }

    std::string NameOf(Driver& driver, int control) {
        return properties.names[::GetDlgItem(driver.Dialog().m_hWnd, control)];
    }

    RecordingProperties properties;
    IAccPropServices* previous = nullptr;
    LiveChangeHook beside{properties, WINEVENT_OUTOFCONTEXT};
    LiveChangeHook inside{properties, WINEVENT_INCONTEXT};
};

TEST_F(ScreenReaderTest, ControlsAreNamedByTheirLabelsAndTheWinnerFieldIsPolite) {
    WindowReader reader(properties);
    ASSERT_TRUE(reader.Hooked());
    RunMainDialog([&](Driver& driver) {
        // What the reader read when it first asked, as the window opened.
        HWND hDlg = driver.Dialog().m_hWnd;
        EXPECT_EQ(reader.names[::GetDlgItem(hDlg, IDC_RESTAURANT_LIST)], "Restaurant List");
        EXPECT_EQ(reader.names[::GetDlgItem(hDlg, IDC_NEW_RESTAURANT)], "New Restaurant");
        EXPECT_EQ(reader.names[::GetDlgItem(hDlg, IDC_WINNER)], "Todays Selection Is...");
        EXPECT_EQ(reader.liveSettings[::GetDlgItem(hDlg, IDC_WINNER)], 1 /* Polite */);
        EXPECT_EQ(NameOf(driver, IDC_RESTAURANT_LIST), "Restaurant List");
        EXPECT_EQ(NameOf(driver, IDC_NEW_RESTAURANT), "New Restaurant");
        EXPECT_EQ(NameOf(driver, IDC_WINNER), "Todays Selection Is...");
        HWND winner = ::GetDlgItem(driver.Dialog().m_hWnd, IDC_WINNER);
        EXPECT_EQ(properties.liveSettings, (std::map<HWND, LONG>{{winner, 1 /* Polite */}}));
        // Buttons and labels keep the names their own texts give them.
        EXPECT_EQ(properties.names.size(), 3u);
    });
    EXPECT_TRUE(beside.heard.empty()) << Describe(beside.heard);
    EXPECT_FALSE(properties.cleared.empty()) << "the properties stayed on the closed dialog's controls";
}

// The Fair Picks dialog is told as the main dialog is: its number box and lists by their labels.
// The entries' names and boxes are the list view's own (Wine 8.0's reports no change of a box).
TEST_F(ScreenReaderTest, TheFairPicksDialogsControlsAreNamedByTheirLabels) {
    WindowReader reader(properties);  // a reader running, asking as windows open
    ASSERT_TRUE(reader.Hooked());
    RunMainDialog([&](Driver& driver) {
        driver.WhenDialogOpens([&](Driver& dialog) {
            EXPECT_EQ(NameOf(dialog, IDC_SKIP_DAYS), "Days, today included:");
            EXPECT_EQ(NameOf(dialog, IDC_OUT_TODAY), "Places out today:");
            EXPECT_EQ(NameOf(dialog, IDC_RECENT_PICKS), "Recent picks:");
            EXPECT_EQ(properties.liveSettings.size(), 1u);  // the main dialog's winner field alone
        });
        driver.ChooseSystemMenuItem(IDM_FAIRPICKS);
    });
    EXPECT_TRUE(beside.heard.empty()) << Describe(beside.heard);
    EXPECT_FALSE(properties.cleared.empty()) << "the properties stayed on the closed dialog's controls";
}

// The services, and the DLLs they load, wait for a reader's first question.
TEST_F(ScreenReaderTest, WithNoReaderAskingNoPropertyIsSet) {
    RunMainDialog([&](Driver& driver) {
        EXPECT_EQ(driver.FocusedControl(), IDC_SPIN);
        EXPECT_TRUE(properties.names.empty());
        EXPECT_TRUE(properties.liveSettings.empty());
    });
    EXPECT_TRUE(properties.cleared.empty());
}

TEST_F(ScreenReaderTest, EachRestReportsTheWinnerOnceAfterItsTextIsSet) {
    StoreList("a,b,c,d");
    RunMainDialog([&](Driver& driver) {
        // Two spins of 28 steps: from "a" to "d", then from "d" to "c".
        for (const char* winner : {"d", "c"}) {
            kernel.randValues = {70 - 33, 8};
            driver.Click(IDC_SPIN);
            EXPECT_EQ(driver.Text(IDC_WINNER), winner);
        }
    });
    // The spin's blank start reports nothing; each rest, once, with the winner in the name
    // already when the change is reported, and still when a reader beside the program hears it.
    const std::vector<Heard> rests = {{IDC_WINNER, "d", "Todays Selection Is... d"},
                                      {IDC_WINNER, "c", "Todays Selection Is... c"}};
    for (const LiveChangeHook* hook : {&inside, &beside}) {
        SCOPED_TRACE(hook == &inside ? "in context" : "out of context");
        ASSERT_EQ(hook->heard.size(), rests.size()) << Describe(hook->heard);
        for (std::size_t i = 0; i < rests.size(); ++i) {
            EXPECT_EQ(hook->heard[i].control, rests[i].control);
            EXPECT_EQ(hook->heard[i].text, rests[i].text);
            EXPECT_EQ(hook->heard[i].name, rests[i].name);
        }
    }
}

// A name of a UTF-8 list, "\u0141\u00f3d\u017a Bar", as the announcement of its Add holds it.
constexpr const char* kUtf8Added = "\xc5\x81\xc3\xb3" "d\xc5\xba Bar added to the list.";

TEST_F(ScreenReaderTest, AnAnnouncementIsOneLiveChangeNamedByItsText) {
    RunMainDialog([&](Driver& driver) {
        CWnd list;
        list.Attach(::GetDlgItem(driver.Dialog().m_hWnd, IDC_RESTAURANT_LIST));
        for (const char* text : {"Taqueria added", "Taqueria added", "Caf\xe9 removed", kUtf8Added}) {
            AfxAnnounce(&list, text);
            HandleWaitingMessages();
        }
        list.Detach();
        HWND region = Win32Accessibility::AnnouncementOf(driver.Dialog().m_hWnd);
        ASSERT_NE(region, nullptr);
        EXPECT_EQ(properties.liveSettings[region], 1 /* Polite */);
        RECT place = {};
        ::GetWindowRect(region, &place);
        EXPECT_TRUE(::IsRectEmpty(&place)) << "the announcement is drawn";
        EXPECT_EQ(driver.FocusedControl(), IDC_SPIN);
    });
    // The same text twice is two announcements; a text is read as the list shows a name: UTF-8
    // where it is valid UTF-8, else the code page's (Windows-1252 here).
    const char* expected[] = {"Taqueria added", "Taqueria added", "Caf\xc3\xa9 removed", kUtf8Added};
    for (const LiveChangeHook* hook : {&inside, &beside}) {
        SCOPED_TRACE(hook == &inside ? "in context" : "out of context");
        ASSERT_EQ(hook->heard.size(), 4u) << Describe(hook->heard);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(hook->heard[i].text, expected[i]);
            EXPECT_EQ(hook->heard[i].name, expected[i]);
        }
    }
}
}  // namespace
