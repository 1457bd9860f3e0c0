// How names' bytes read on Linux: as UTF-8 when they are valid UTF-8, as Windows-1252 (lists
// written by the Windows program) otherwise.
#include "IcuNameText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {
// Feeds raw name bytes to IcuNameText and compares the UTF-16 text it returns with the text each
// row expects. A row's first field becomes part of the test's name, so it must be unique and hold
// no spaces.
struct TextCase {
    const char* what;
    std::string bytes;
    std::u16string text;
};
void PrintTo(const TextCase& row, std::ostream* out) { *out << row.what; }

class NameText : public testing::TestWithParam<TextCase> {};

TEST_P(NameText, ReadsAsUtf8OrWindows1252) {
    const TextCase& row = GetParam();
    EXPECT_EQ(IcuNameText(row.bytes), row.text);
}

// The choice of encoding is made for the whole name: in C3 A9 74 E9 the first two bytes alone
// would read as é, but the final E9 begins a sequence that never ends, so the result is "Ã©té".
const TextCase kTextCases[] = {
    {"Empty", "", u""},
    {"Ascii", "Deli 24", u"Deli 24"},
    {"Utf8", "Caf\xC3\xA9 Zo\xC3\xAB", u"Café Zoë"},
    {"Utf8BeyondTheBasicPlane", "\xF0\x9F\x8D\x95 Pizza", u"\U0001F355 Pizza"},
    {"Windows1252", "Caf\xE9 Roma", u"Café Roma"},
    {"Windows1252UpperHalf", "\x80\x84\x8A\x8C\x9C\x9F", u"€„ŠŒœŸ"},
    {"Windows1252Undefined", "\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},
    {"OneBadByteMakesItAll1252", "\xC3\xA9t\xE9", u"Ã©té"},
    {"CutSequence", "Caf\xC3", u"CafÃ"},
    {"OverlongIsNotUtf8", "\xC0\xAF", u"À¯"},
    {"SurrogateIsNotUtf8", "\xED\xA0\x80", u"í\u00A0€"},
    {"NotText", "\xFF\xFE", u"ÿþ"},
};
INSTANTIATE_TEST_SUITE_P(Cases, NameText, testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<TextCase>& info) { return info.param.what; });

}  // namespace
