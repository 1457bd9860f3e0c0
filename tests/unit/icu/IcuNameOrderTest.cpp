// The Linux order of list-box entries: Windows' word sort with case ignored, and the table of
// names that the Windows tests check against Windows' own list box.
#include "IcuNameOrder.h"
#include "IcuNameRules.h"
#include "WindowsNameTable.h"

#include "CListBoxModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

namespace {
int Sign(int value) { return (value > 0) - (value < 0); }

struct OrderCase {
    const char* what;
    const char* first;
    const char* second;
    int order;  // -1: first goes before second; 0: the box takes them as equal
};
void PrintTo(const OrderCase& row, std::ostream* out) { *out << row.what; }

class NameOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(NameOrder, RanksAsWindowsListBox) {
    const OrderCase& row = GetParam();
    const IcuNameOrder& order = IcuNameOrder::Instance();
    EXPECT_EQ(Sign(order.Compare(row.first, row.second)), row.order);
    EXPECT_EQ(Sign(order.Compare(row.second, row.first)), -row.order);
}

const OrderCase kOrderCases[] = {
    {"AccentedLetterByItsBase", "éclair", "fig", -1},
    {"AccentedLetterAfterZNoMore", "apple", "éclair", -1},
    {"AccentOnlyBreaksTies", "eclair", "éclair", -1},
    {"LetterBeforeAccent", "eclairs", "éclair", 1},
    {"UmlautAmongA", "Ägypter", "Bistro", -1},
    {"CaseIgnored", "CAFÉ ZOË", "café zoë", 0},
    {"CaseIgnoredWithAccents", "Éclair", "éclair", 0},
    {"AcuteBeforeGrave", "é", "è", -1},
    {"DiaeresisBeforeRing", "Ä", "Å", -1},
    {"EarlierAccentWeighsMore", "eá", "éa", -1},
    {"StrokeAfterTheAccents", "Ö", "Ø", -1},
    {"StrokeLetterIsItsBase", "Ørsted", "Ota", -1},
    {"EszettIsSs", "Straße", "STRASSE", 0},
    {"AeLigatureIsAe", "Æbleskiver", "aebleskiver", 0},
    {"ThornIsTh", "Þingvellir", "Thingvellir", 0},
    {"EngAfterN", "ŋa", "nz", 1},
    {"HyphenOnlyBreaksTies", "coop", "co-op", -1},
    {"HyphenDoesNotSeparate", "co-op", "coopa", -1},
    {"ApostropheOnlyBreaksTies", "Bobs", "Bob's", -1},
    {"ApostropheBeforeHyphen", "co'op", "co-op", -1},
    {"LaterMarkFirst", "coo-p", "co-op", -1},
    {"AccentBeforeHyphen", "co-op", "cöop", -1},
    {"TypographicApostropheIsASymbol", "Bob’s", "Bobs", -1},
    {"SoftHyphenIgnored", "co\u00ADop", "coop", 0},
    {"SpaceBeforeSymbols", "a b", "a!b", -1},
    {"SymbolsBeforeDigits", "(new)", "1st Stop", -1},
    {"UnderscoreAfterBracket", "[x", "_x", -1},
    {"DigitsBeforeLetters", "99 Ranch", "A&W", -1},
    {"DigitsOneByOne", "10", "9", -1},
    {"FractionBetweenDigits", "½", "1", -1},
    {"EmptyFirst", "", " ", -1},
    {"PrefixFirst", "Taco", "Tacos", -1},
    {"Windows1252BytesAreTheirText", "Caf\xE9 Roma", "Café Roma", 0},
    {"Windows1252AmongUtf8", "Caf\xE9", "Cafe", 1},
    {"EuroSignFrom1252", "\x80", "€", 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, NameOrder, testing::ValuesIn(kOrderCases),
                         [](const testing::TestParamInfo<OrderCase>& info) { return info.param.what; });

// The word list that the documentation of word sort (CompareOptions) sorts as its example, in
// the order that Windows' own comparison (NLS) gives it.
TEST(NameOrderOf, WindowsWordSortExample) {
    std::vector<std::string> words = {"cant", "bill's", "coop", "cannot", "billet", "can't", "con", "bills", "co-op"};
    const IcuNameOrder& order = IcuNameOrder::Instance();
    std::sort(words.begin(), words.end(), [&](const std::string& a, const std::string& b) { return order.Compare(a, b) < 0; });
    EXPECT_EQ(words, (std::vector<std::string>{"billet", "bills", "bill's", "cannot", "cant", "can't", "con", "coop", "co-op"}));
}

// The program opens the image the build made; it must be the collator the rules give.
TEST(NameCollator, TheProgramsImageIsTheCollatorOfTheRules) {
    UCollator* built = IcuBuildNameCollator();
    ASSERT_NE(built, nullptr);
    std::vector<unsigned char> image = IcuCollatorImage(built);
    ucol_close(built);
    std::span<const unsigned char> kept = IcuNameOrderImage();
    EXPECT_TRUE(std::equal(image.begin(), image.end(), kept.begin(), kept.end()));
}

// The table: the names in the Linux order, one a line: "<" (after the line before) or "="
// (equal to it), then "U" (the entry holds UTF-8, given to Windows through the wide functions)
// or "A" (it holds Windows-1252, through the narrow ones), then the name as UTF-8.
std::string OrderTable() {
    std::vector<TableName> names = WindowsNameTable();
    const IcuNameOrder& order = IcuNameOrder::Instance();
    auto before = [&](const TableName& a, const TableName& b) {
        int byOrder = order.Compare(EntryBytes(a), EntryBytes(b));
        return byOrder != 0 ? byOrder < 0 : std::tie(a.text, a.narrow) < std::tie(b.text, b.narrow);
    };
    std::sort(names.begin(), names.end(), before);
    std::ostringstream table;
    table << "# Names in the order of Windows' sorted list box (case ignored, Western European locale).\n"
             "# Written by IcuNameOrderTest from WindowsNameTable; read by ListBoxModelDiffTest under Wine.\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        bool equal = i > 0 && order.Compare(EntryBytes(names[i - 1]), EntryBytes(names[i])) == 0;
        table << (equal ? '=' : '<') << ' ' << (names[i].narrow ? 'A' : 'U') << ' ' << names[i].text << '\n';
    }
    return table.str();
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WindowsOrderTable, HoldsTheLinuxOrder) {
    const std::filesystem::path golden = std::filesystem::path(TABLESPIN_GOLDEN_DIR) / "windows-name-order.txt";
    std::string table = OrderTable();
    if (ReadFile(golden) != table) {
        std::filesystem::path fresh = std::filesystem::absolute("windows-name-order.txt");
        std::ofstream(fresh, std::ios::binary) << table;
        ADD_FAILURE() << "the Linux order differs from " << golden << "; the new table is " << fresh
                      << ": check it against Windows (ListBoxModelDiffTest) and copy it over";
    }
}

// The sorted model, given the Linux order, bisects to the places the table's order gives.
TEST(WindowsOrderTable, SortedAddsKeepTheTableOrder) {
    std::vector<TableName> names = WindowsNameTable();
    CListBoxModel box(true, IcuNameOrder::Instance());
    std::size_t step = 7919;  // adds in a scrambled order: every step of a prime to the count
    while (std::gcd(step, names.size()) != 1)
        ++step;
    for (std::size_t i = 0; i < names.size(); ++i)
        box.AddString(EntryBytes(names[(i * step) % names.size()]));
    ASSERT_EQ(box.GetCount(), static_cast<int>(names.size()));
    for (int i = 1; i < box.GetCount(); ++i)
        EXPECT_LE(IcuNameOrder::Instance().Compare(box.GetText(i - 1), box.GetText(i)), 0) << i;
}
}  // namespace
