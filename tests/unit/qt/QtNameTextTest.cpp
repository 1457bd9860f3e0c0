// How the Qt binding reads a name's bytes: as UTF-8 when they are valid UTF-8, as Windows-1252
// (lists written by the Windows program) otherwise; and window texts keep their bytes.
#include "QtNameText.h"
#include "QtWidgetText.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
struct TextCase {
    const char* what;
    std::string bytes;
    std::u16string text;
};
void PrintTo(const TextCase& row, std::ostream* out) { *out << row.what; }

class NameText : public testing::TestWithParam<TextCase> {};

TEST_P(NameText, ReadsAsUtf8OrWindows1252) {
    const TextCase& row = GetParam();
    EXPECT_EQ(QtNameText(row.bytes), row.text);
    EXPECT_EQ(QtNameQString(row.bytes), QString::fromStdU16String(row.text));
}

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

// A text set by the program comes back as its bytes, shown as it reads; one the user typed
// comes back as UTF-8.
TEST(WidgetText, KeepsTheBytesSetAndGivesTypedTextAsUtf8) {
    QWidget window;
    QLabel label(&window);
    QtSetWidgetText(&label, "Caf\xE9 Roma");
    EXPECT_EQ(label.text(), QString::fromStdU16String(u"Café Roma"));
    EXPECT_EQ(QtWidgetText(&label), "Caf\xE9 Roma");
    QLineEdit edit(&window);
    QtSetWidgetText(&edit, "\xFF\xFE");
    EXPECT_EQ(QtWidgetText(&edit), "\xFF\xFE");
    edit.setText(QString::fromStdU16String(u"Crème"));
    EXPECT_EQ(QtWidgetText(&edit), "Cr\xC3\xA8me");
}
}  // namespace
