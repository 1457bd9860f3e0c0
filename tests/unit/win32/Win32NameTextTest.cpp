// Names on Windows' UTF-16 controls: shown as UTF-8 or in the ANSI code page, kept byte for
// byte by the list box, and typed text turned into bytes in the list's encoding, never "?".
// The session is a Western Windows (CodePageTest): the ANSI code page is Windows-1252.
#include "Win32Platform.h"

#include "CListBox.h"
#include "NameEncoding.h"
#include "Win32NameText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
const std::string kCafeUtf8 = "Caf\xC3\xA9";
const std::string kCafeAnsi = "Caf\xE9";
const std::string kLodzUtf8 = "\xC5\x81\xC3\xB3" "d\xC5\xBA";
const std::string kLunchUtf8 = "\xE6\x98\xBC\xE9\xA3\x9F";

struct ShownCase {
    std::string bytes;
    std::wstring shown;
};

TEST(Win32NameText, ShowsUtf8AsUtf8AndEveryOtherNameInTheAnsiCodePage) {
    const std::vector<ShownCase> cases = {
        {"", L""}, {"Deli", L"Deli"}, {kCafeUtf8, L"Caf\u00E9"}, {kCafeAnsi, L"Caf\u00E9"},
        {kLodzUtf8, L"\u0141\u00F3d\u017A"}, {kLunchUtf8, L"\u663C\u98DF"}, {"\x80\xFF", L"\u20AC\u00FF"},
        {"\xC3\xA9\xE9", L"\u00C3\u00A9\u00E9"},  // not UTF-8 as a whole: every byte in the code page
    };
    for (const ShownCase& row : cases)
        EXPECT_EQ(Win32NameText::Shown(row.bytes), row.shown) << row.bytes;
}

struct TypedCase {
    std::wstring typed;
    NameEncoding encoding;
    std::string bytes;
};

TEST(Win32NameText, TypedTextIsWrittenInTheListsEncodingWhereItFitsElseInUtf8) {
    const std::vector<TypedCase> cases = {
        {L"Deli", NameEncoding::Undetermined, "Deli"},
        {L"Deli", NameEncoding::Utf8, "Deli"},
        {L"Caf\u00E9", NameEncoding::Undetermined, kCafeAnsi},
        {L"Caf\u00E9", NameEncoding::Ansi, kCafeAnsi},
        {L"Caf\u00E9", NameEncoding::Utf8, kCafeUtf8},
        {L"\u0141\u00F3d\u017A", NameEncoding::Ansi, kLodzUtf8},
        {L"\u663C\u98DF", NameEncoding::Undetermined, kLunchUtf8},
        {L"\u20AC 5", NameEncoding::Ansi, "\x80 5"},
        // In Windows-1252 these would be C3 A9, which reads back as UTF-8 "é".
        {L"\u00C3\u00A9", NameEncoding::Ansi, "\xC3\x83\xC2\xA9"},
    };
    for (const TypedCase& row : cases) {
        std::string bytes = Win32NameText::Bytes(row.typed, row.encoding);
        EXPECT_EQ(bytes, row.bytes) << static_cast<int>(row.encoding);
        EXPECT_EQ(Win32NameText::Shown(bytes), row.typed);
    }
}

// A sorted list box of the binding, ended with the test.
class ListBox : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(list.Create(WS_VSCROLL | LBS_SORT | LBS_NOTIFY)); }
    void TearDown() override { list.DestroyWindow(); }

    std::wstring Shown(int index) const {
        std::wstring text(static_cast<size_t>(SendMessageW(list.m_hWnd, LB_GETTEXTLEN, index, 0)), L'\0');
        SendMessageW(list.m_hWnd, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
        return text;
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> entries;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString text;
            list.GetText(i, text);
            EXPECT_EQ(list.GetTextLen(i), text.GetLength());
            entries.push_back(text.Bytes());
        }
        return entries;
    }

    CListBox list;
};

TEST_F(ListBox, GivesEachEntryItsOwnBytesBackThroughAddsAndDeletions) {
    for (const std::string& name : {kCafeAnsi, std::string("zoo"), kLunchUtf8, std::string("\xFF\xFE"), kCafeUtf8})
        list.InsertString(-1, name.c_str());
    EXPECT_EQ(Shown(0), L"Caf\u00E9");
    EXPECT_EQ(Shown(2), L"\u663C\u98DF");
    EXPECT_EQ(Shown(4), L"Caf\u00E9");
    EXPECT_EQ(list.AddString(kLodzUtf8.c_str()), 1);  // where the bisection among unsorted entries ends
    EXPECT_EQ(list.DeleteString(2), 5);              // zoo
    EXPECT_EQ(Entries(), (std::vector<std::string>{kCafeAnsi, kLodzUtf8, kLunchUtf8, "\xFF\xFE", kCafeUtf8}));
    char buffer[16] = {};
    EXPECT_EQ(list.GetText(4, buffer), 5);
    EXPECT_EQ(std::string(buffer), kCafeUtf8);
    EXPECT_EQ(list.GetTextLen(5), LB_ERR);
    EXPECT_EQ(list.GetText(5, buffer), LB_ERR);
    EXPECT_EQ(list.DeleteString(5), LB_ERR);
    for (int left = 4; left >= 0; --left)  // the last one empties the list box its own way
        EXPECT_EQ(list.DeleteString(0), left);
    list.AddString(kCafeAnsi.c_str());
    EXPECT_EQ(Entries(), std::vector<std::string>{kCafeAnsi});
}

TEST_F(ListBox, SortsNamesByTheTextTheyShowWhateverTheirEncoding) {
    for (const std::string& name : {std::string("Cafe"), kCafeUtf8, std::string("Cafz"), kCafeAnsi, std::string("caf")})
        list.AddString(name.c_str());
    std::vector<std::wstring> shown;
    for (int i = 0; i < list.GetCount(); ++i)
        shown.push_back(Shown(i));
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"caf", L"Cafe", L"Caf\u00E9", L"Caf\u00E9", L"Cafz"}));
    EXPECT_EQ(list.SelectString(-1, kCafeAnsi.c_str()), 2);
}

// An entry given to the list box as text, not through the binding: its bytes follow the list's encoding.
TEST_F(ListBox, AnEntryWithoutBytesOfItsOwnIsReadAsTypedText) {
    SendMessageW(list.m_hWnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Caf\u00E9"));
    AfxSetNameEncoding(NameEncoding::Utf8);
    EXPECT_EQ(Entries(), std::vector<std::string>{kCafeUtf8});
    AfxSetNameEncoding(NameEncoding::Undetermined);
    EXPECT_EQ(Entries(), std::vector<std::string>{kCafeAnsi});
}

TEST(Win32WindowText, ShowsNamesAsTheListBoxDoesAndReadsTypedTextInTheListsEncoding) {
    CWnd edit;
    ASSERT_TRUE(edit.Attach(CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 200, 30, nullptr, nullptr, nullptr, nullptr)));
    edit.SetWindowText(kLunchUtf8.c_str());
    wchar_t shown[16] = {};
    GetWindowTextW(edit.m_hWnd, shown, 16);
    EXPECT_EQ(std::wstring(shown), L"\u663C\u98DF");
    SetWindowTextW(edit.m_hWnd, L"\u0141\u00F3d\u017A Caf\u00E9");  // as typed
    CString typed;
    for (NameEncoding encoding : {NameEncoding::Undetermined, NameEncoding::Ansi, NameEncoding::Utf8}) {
        AfxSetNameEncoding(encoding);
        edit.GetWindowText(typed);
        EXPECT_EQ(typed.Bytes(), kLodzUtf8 + " " + kCafeUtf8);
        EXPECT_EQ(edit.GetWindowTextLength(), 13);
    }
    SetWindowTextW(edit.m_hWnd, L"Caf\u00E9");
    AfxSetNameEncoding(NameEncoding::Ansi);
    edit.GetWindowText(typed);
    EXPECT_EQ(typed.Bytes(), kCafeAnsi);
    AfxSetNameEncoding(NameEncoding::Undetermined);
    edit.DestroyWindow();
}
}  // namespace
