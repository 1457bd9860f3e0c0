// CString: a byte string whose positions and lengths count bytes, with the framework's operations.
#include "fw/CString.h"

#include "resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {
TEST(CString, KeepsBytesAsTheyAre) {
    // The explicit length of 8 keeps the NUL and the "b" after it; built from the literal alone,
    // the string would end at the NUL with 6 bytes.
    const std::string bytes("\xC3\xA9\x80\xFF,a\0b", 8);
    CString text(bytes);
    EXPECT_EQ(text.GetLength(), 8);
    EXPECT_EQ(text.Bytes(), bytes);
    EXPECT_EQ(CString(bytes.data(), 3).Bytes(), "\xC3\xA9\x80");
    // A negative length counts as zero, so no bytes are taken.
    EXPECT_EQ(CString(bytes.data(), -4).GetLength(), 0);
    EXPECT_TRUE(CString(static_cast<LPCSTR>(nullptr)).IsEmpty());
    EXPECT_EQ(text.GetAt(3), '\xFF');
}

TEST(CString, FormatsLikePrintf) {
    CString text;
    // The format adds its own backslash after the one that ends "C:\", and both stay in the
    // result.
    text.Format("%s\\%s.ini", "C:\\", "Tablespin");
    EXPECT_EQ(text, "C:\\\\Tablespin.ini");
    text.Format("%d-%c", -12, 'x');
    EXPECT_EQ(text, "-12-x");
    text.Format("%s", "");
    EXPECT_TRUE(text.IsEmpty());
    // 5000 bytes and the two brackets make 5002, so a result cut off at a smaller buffer would
    // show in the length.
    std::string longName(5000, 'n');
    text.Format("[%s]", longName.c_str());
    EXPECT_EQ(text.GetLength(), 5002);
}

TEST(CString, LoadsFromTheStringTable) {
    CString text("old");
    EXPECT_TRUE(text.LoadString(IDS_ABOUTBOX));
    EXPECT_EQ(text, "&About Tablespin...");
    // A failed load also clears the text that the successful load above left behind.
    EXPECT_FALSE(text.LoadString(0xE000));  // the framework's application title: not in the table
    EXPECT_TRUE(text.IsEmpty());
}

TEST(CString, FindsFromAStart) {
    struct Row {
        const char* what;
        int start;
        int found;
    };
    const CString text("a,bb,c");
    // The commas are at 1 and 4 and the length is 6: from 2 the search passes over the first comma
    // and finds 4. A start at the end (6), past it (7) or below zero gives -1, while an empty
    // string is found at the start itself.
    const Row rows[] = {
        {",", 0, 1}, {",", 1, 1}, {",", 2, 4}, {",", 5, -1}, {",", 6, -1}, {",", 7, -1}, {",", -1, -1},
        {"bb", 0, 2}, {"c", 0, 5}, {"", 3, 3}, {"x", 0, -1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(text.Find(row.what, row.start), row.found) << row.what << " from " << row.start;
        // One-character rows also go through the overload that takes a char, which must give the
        // same position; "bb" and the empty string have no such form.
        if (row.what[0] != '\0' && row.what[1] == '\0') {
            EXPECT_EQ(text.Find(row.what[0], row.start), row.found) << row.what[0] << " from " << row.start;
        }
    }
    EXPECT_EQ(text.ReverseFind(','), 4);
    EXPECT_EQ(text.ReverseFind('x'), -1);
}

TEST(CString, PartsAreClampedToTheString) {
    struct Row {
        CString part;
        const char* expected;
    };
    const CString text("abcdef");
    // Counts past the end are cut to what is left, so Mid(4, 9) gives the two bytes "ef"; negative
    // counts give nothing, and a negative start becomes 0.
    const Row rows[] = {
        {text.Left(2), "ab"},       {text.Left(0), ""},       {text.Left(9), "abcdef"},   {text.Left(-1), ""},
        {text.Mid(4), "ef"},        {text.Mid(6), ""},        {text.Mid(9), ""},          {text.Mid(-2), "abcdef"},
        {text.Mid(1, 3), "bcd"},    {text.Mid(4, 9), "ef"},   {text.Mid(2, -1), ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.part, row.expected);
}

TEST(CString, TrimsOnlyTheTargetsAtEachEnd) {
    // Only the listed targets go, and only at the ends: the space inside "Sushi Go" stays, as does
    // the leading byte 0xA0.
    const struct {
        const char* text;
        const char* trimmed;
    } rows[] = {
        {"  Sushi Go \t", "Sushi Go"}, {"Deli", "Deli"}, {" \t ", ""}, {"", ""}, {"a", "a"}, {"\xA0" "x ", "\xA0" "x"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CString(row.text).Trim(" \t"), row.trimmed) << row.text;
}

TEST(CString, ComparesWithAndWithoutCase) {
    EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
    // With case ignored, "ab" is a prefix of "ABC" and the shorter sorts first; by plain byte
    // values 'a' (97) would come after 'A' (65).
    EXPECT_LT(CString("ab").CompareNoCase("ABC"), 0);
    EXPECT_GT(CString("b").CompareNoCase("A"), 0);
    EXPECT_GT(CString("\xE9").CompareNoCase("z"), 0);  // bytes above ASCII compare unsigned
    EXPECT_TRUE(CString("x") == "x");
    EXPECT_FALSE(CString("x") == "X");
}

TEST(CString, Appends) {
    CString text("Items=");
    text += CString("a");
    text += ',';
    text += "b";
    EXPECT_EQ(text, "Items=a,b");
    EXPECT_EQ(CString("x") + CString("y"), "xy");
    // Assigning a null pointer empties a string that held text.
    text = static_cast<LPCSTR>(nullptr);
    EXPECT_TRUE(text.IsEmpty());
}
}  // namespace
