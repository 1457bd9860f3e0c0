// Help on Windows: the page beside the executable opens in the browser at the help context's
// section, or, with no browser named, through its file type at its top; no page or nothing to
// open it with is a failure. The browser and the file type are OpenRecorder, registered in the
// test session's Wine prefix for as long as a test runs.
#include "Win32Help.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {
constexpr const wchar_t* kBrowserKey = L"http\\shell\\open\\command";
constexpr const wchar_t* kPageTypeKey = L".html";
constexpr const wchar_t* kPageClass = L"TablespinTest.Page";
constexpr const wchar_t* kPageClassKey = L"TablespinTest.Page\\shell\\open\\command";

std::optional<std::wstring> DefaultValue(const wchar_t* key) {
    wchar_t value[1024] = {};
    LONG size = sizeof value;
    if (::RegQueryValueW(HKEY_CLASSES_ROOT, key, value, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

void SetDefaultValue(const wchar_t* key, const std::optional<std::wstring>& value) {
    if (!value) {
        ::RegDeleteKeyW(HKEY_CLASSES_ROOT, key);
        return;
    }
    HKEY handle = nullptr;
    ASSERT_EQ(::RegCreateKeyW(HKEY_CLASSES_ROOT, key, &handle), ERROR_SUCCESS);
    ::RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value->c_str()),
                     static_cast<DWORD>((value->size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(handle);
}

// A class key's default value for the length of a test; the old one (or none) comes back after.
class ClassValue {
public:
    ClassValue(const wchar_t* key, const std::optional<std::wstring>& value) : m_key(key), m_old(DefaultValue(key)) {
        SetDefaultValue(m_key, value);
    }
    ~ClassValue() { SetDefaultValue(m_key, m_old); }

private:
    const wchar_t* m_key;
    std::optional<std::wstring> m_old;
};

std::wstring Wide(const std::string& utf8) {
    std::wstring text(utf8.size(), L'\0');
    text.resize(static_cast<size_t>(::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                                          text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring Recorder() { return Win32Help::ExecutableDirectory() + L"\\OpenRecorder.exe"; }

class Win32HelpTest : public testing::Test {
protected:
    void SetUp() override {
        // A folder whose name a URL must escape: a space, '#', '%' and a letter outside ASCII.
        folder = dir.Path() / std::filesystem::path(L"Caf\u00e9 #1 50%");
        std::filesystem::create_directory(folder);
        log = dir.Path() / "opened.log";
        ::SetEnvironmentVariableW(L"TABLESPIN_OPEN_LOG", log.wstring().c_str());
    }
    void TearDown() override {
        ::SetEnvironmentVariableW(L"TABLESPIN_OPEN_LOG", nullptr);
        ::RegDeleteTreeW(HKEY_CLASSES_ROOT, kPageClass);
    }

    void WritePage() const { std::ofstream(folder / "help.html") << "<!DOCTYPE html>\n"; }
    BOOL Open() const { return Win32Help::Open(nullptr, folder.wstring(), HELP_CONTEXT, 0x20066); }

    // The arguments the opener was started with, once it has written them (within ten seconds).
    std::vector<std::wstring> Opened() const {
        for (int i = 0; i < 100 && !std::filesystem::exists(log); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the opener closes its file
        std::ifstream in(log, std::ios::binary);
        std::vector<std::wstring> arguments;
        for (std::string line; std::getline(in, line);)
            arguments.push_back(Wide(line));
        return arguments;
    }

    TempDir dir;
    std::filesystem::path folder;
    std::filesystem::path log;
    const std::wstring browser = L"\"" + Recorder() + L"\" \"%1\"";
    ClassValue pageType{kPageTypeKey, std::wstring(kPageClass)};
    ClassValue pageOpener{kPageClassKey, L"\"" + Recorder() + L"\" \"%1\""};
};

TEST(Win32HelpUrl, EscapesThePathAndNamesTheSection) {
    struct Case {
        const wchar_t* page;
        UINT command;
        ULONG_PTR data;
        const wchar_t* url;
    } cases[] = {
        {L"C:\\Apps\\help.html", HELP_CONTEXT, 0x20066, L"file:///C:/Apps/help.html#0x20066"},
        {L"C:\\Apps\\help.html", HELP_CONTEXT, 0x20064, L"file:///C:/Apps/help.html#0x20064"},
        {L"C:\\Caf\u00e9 #1\\50% off\\help.html", HELP_CONTEXT, 0x20066,
         L"file:///C:/Caf%C3%A9%20%231/50%25%20off/help.html#0x20066"},
        {L"\\\\server\\share\\help.html", HELP_CONTEXT, 0x20066, L"file://server/share/help.html#0x20066"},
        {L"C:\\Apps\\help.html", 0x000B /* HELP_FINDER */, 0, L"file:///C:/Apps/help.html"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Win32Help::PageUrl(c.page, c.command, c.data), c.url);
}

TEST_F(Win32HelpTest, TheBrowserGetsThePageAtItsSection) {
    WritePage();
    ClassValue browserCommand(kBrowserKey, browser);
    EXPECT_TRUE(Open());
    std::wstring url = Win32Help::PageUrl(folder.wstring() + L"\\help.html", HELP_CONTEXT, 0x20066);
    EXPECT_EQ(Opened(), std::vector<std::wstring>{url});
    EXPECT_NE(url.find(L"%C3%A9%20%231%2050%25/help.html#0x20066"), std::wstring::npos) << url;
}

TEST_F(Win32HelpTest, WithoutABrowserThePageOpensThroughItsType) {
    WritePage();
    ClassValue browserCommand(kBrowserKey, std::nullopt);
    EXPECT_TRUE(Open());
    EXPECT_EQ(Opened(), std::vector<std::wstring>{folder.wstring() + L"\\help.html"});
}

TEST_F(Win32HelpTest, NoPageOrNothingToOpenItIsAFailure) {
    {
        ClassValue browserCommand(kBrowserKey, browser);
        EXPECT_FALSE(Open()) << "no page";
    }
    WritePage();
    ClassValue browserCommand(kBrowserKey, std::nullopt);
    ClassValue noType(kPageTypeKey, std::nullopt);
    EXPECT_FALSE(Open()) << "no browser and no program for the page's type";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(std::filesystem::exists(log)) << "something was started";
}
}  // namespace
