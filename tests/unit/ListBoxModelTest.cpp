// The list-box model: where a sorted box puts an added name, and how the selection follows.
#include "fw/CListBoxModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Entries = std::vector<std::string>;

// Gives a box with the sorting flag set but its entries in the given order, because InsertString
// at -1 appends without searching. The cases can so start from lists that are not in order.
CListBoxModel SortedBoxWith(const Entries& entries) {
    CListBoxModel box(true);
    for (const std::string& entry : entries)
        box.InsertString(-1, entry);  // as the list file's names are loaded: in their order
    return box;
}

Entries EntriesOf(const CListBoxModel& box) {
    Entries entries;
    for (int i = 0; i < box.GetCount(); ++i)
        entries.push_back(box.GetText(i));
    return entries;
}

struct AddCase {
    // Also becomes part of the test's name, so it has to be unique in the table and hold only
    // letters and digits.
    const char* name;
    Entries before;
    std::string added;
    // The index AddString must return, from 0 to the size of before; the test also inserts at it
    // to build the expected list.
    int place;
};
void PrintTo(const AddCase& row, std::ostream* out) { *out << row.name; }

class SortedAdd : public testing::TestWithParam<AddCase> {};

// Checks the returned index and the whole list, so an entry that moved or got lost shows even if
// the index is right.
TEST_P(SortedAdd, GoesWhereWindowsPutsIt) {
    const AddCase& row = GetParam();
    CListBoxModel box = SortedBoxWith(row.before);
    EXPECT_EQ(box.AddString(row.added), row.place);
    Entries expected = row.before;
    expected.insert(expected.begin() + row.place, row.added);
    EXPECT_EQ(EntriesOf(box), expected);
}

// The places follow from a bisection that probes (low + high) / 2 and stops at an equal name. For
// four "x" the first probe is (0 + 3) / 2 = 1, so the new one goes to 1, not 0. For "beta" in
// zeta, alpha, mike, probe 1 (alpha) sends it right and probe 2 (mike) left, which ends at 2. The
// order is not that of the bytes: "~" comes before digits and letters although its ASCII code is
// higher.
const AddCase kAddCases[] = {
    {"IntoEmpty", {}, "Pizza", 0},
    {"First", {"b", "d"}, "a", 0},
    {"Middle", {"b", "d"}, "c", 1},
    {"Last", {"b", "d"}, "e", 2},
    {"CaseIgnored", {"apple", "Cherry"}, "BANANA", 1},
    {"LowerAmongUpper", {"APPLE", "CHERRY"}, "banana", 1},
    {"BeforeAnEqualName", {"a", "b", "c"}, "b", 1},
    {"BeforeANameEqualButForCase", {"a", "B", "c"}, "b", 1},
    {"BeforeRunOfEqualNamesProbed", {"x", "x", "x", "x"}, "x", 1},
    {"ShorterPrefixFirst", {"ab", "abc"}, "abb", 1},
    {"PrefixBeforeLonger", {"Taco", "Tacos"}, "tac", 0},
    {"DigitsBeforeLetters", {"7 Eleven", "Arby's"}, "99 Ranch", 1},
    {"SymbolsBeforeDigits", {"1st Stop", "Deli"}, "(new)", 0},
    {"SymbolsAfterZBeforeLettersToo", {"1", "a"}, "~tilde", 0},
    {"UnderscoreBeforeLetters", {"a"}, "_x", 0},
    {"HighBytesAfterAscii", {"Zoo"}, "\xC3\x89picerie", 1},
    {"EmptyNameFirst", {"a"}, "", 0},
    {"SpacesBeforeText", {"a", "b"}, "   ", 0},
    // Loaded in the file's order, not sorted: the search probes the middle and goes from there.
    {"UnsortedProbesMiddleFirst", {"zeta", "alpha", "mike"}, "beta", 2},
    {"UnsortedEqualProbe", {"c", "a", "b"}, "b", 2},
    {"UnsortedLandsAtFront", {"m", "z", "a"}, "c", 0},
    {"UnsortedProbesOnlyTheFront", {"m", "z", "a", "b"}, "c", 0},
    {"UnsortedLandsAtEnd", {"z", "a", "b"}, "y", 3},
};
INSTANTIATE_TEST_SUITE_P(Cases, SortedAdd, testing::ValuesIn(kAddCases),
                         [](const testing::TestParamInfo<AddCase>& info) { return info.param.name; });

// A binding gives the box its locale's order; the search bisects by it, and a name that it
// takes as equal to a probed entry goes before that entry.
TEST(ListBoxModel, SortsByTheOrderItIsGiven) {
    // Negative, zero and positive mean before, equal and after. The sizes become int before the
    // subtraction, since an unsigned difference would wrap round instead of going negative.
    struct ByLength : CNameOrder {
        int Compare(const std::string& a, const std::string& b) const override {
            return static_cast<int>(a.size()) - static_cast<int>(b.size());
        }
    } byLength;
    CListBoxModel box(true, byLength);
    // "x" comes last, when the box holds a, bb, ccc, dddd: probe 1 (bb) is longer, probe 0 (a) is
    // equal, so "x" goes before "a".
    for (const char* name : {"ccc", "a", "bb", "dddd", "x"})
        box.AddString(name);
    EXPECT_EQ(EntriesOf(box), (Entries{"x", "a", "bb", "ccc", "dddd"}));
}

TEST(ListBoxModel, UnsortedBoxAndInsertStringNeverSort) {
    CListBoxModel unsorted(false);
    unsorted.AddString("b");
    unsorted.AddString("a");
    EXPECT_EQ(EntriesOf(unsorted), (Entries{"b", "a"}));

    CListBoxModel sorted = SortedBoxWith({"c", "a"});
    EXPECT_EQ(sorted.InsertString(-1, "b"), 2);
    EXPECT_EQ(sorted.InsertString(0, "z"), 0);
    // The box holds four entries by now, so 5 lies past the end; -2 is refused too, as -1 alone
    // stands for appending here.
    EXPECT_EQ(sorted.InsertString(5, "beyond"), LB_ERR);
    EXPECT_EQ(sorted.InsertString(-2, "negative"), LB_ERR);
    EXPECT_EQ(EntriesOf(sorted), (Entries{"z", "c", "a", "b"}));
}

TEST(ListBoxModel, SelectionFollowsItsEntry) {
    CListBoxModel box = SortedBoxWith({"b", "d", "f"});
    EXPECT_EQ(box.GetCurSel(), LB_ERR);
    EXPECT_EQ(box.SetCurSel(1), 1);
    // "a" goes to index 0 and pushes "d" from 1 to 2, so the selected index has to move along with
    // the entry.
    box.AddString("a");  // above the selection
    EXPECT_EQ(box.GetText(box.GetCurSel()), "d");
    box.AddString("z");  // below it
    EXPECT_EQ(box.GetText(box.GetCurSel()), "d");
    // DeleteString returns the number of entries left: five less one is 4, and "d" is back at
    // index 1.
    EXPECT_EQ(box.DeleteString(0), 4);  // above it
    EXPECT_EQ(box.GetText(box.GetCurSel()), "d");
    // Deleting the selected entry clears the selection; it does not pass to "f", which takes over
    // index 1.
    EXPECT_EQ(box.DeleteString(1), 3);  // the selected one itself
    EXPECT_EQ(box.GetCurSel(), LB_ERR);
    EXPECT_EQ(EntriesOf(box), (Entries{"b", "f", "z"}));
}

TEST(ListBoxModel, OutOfRangeIndexesAreRefused) {
    CListBoxModel box = SortedBoxWith({"a", "b"});
    box.SetCurSel(0);
    EXPECT_EQ(box.DeleteString(2), LB_ERR);
    EXPECT_EQ(box.DeleteString(-1), LB_ERR);
    EXPECT_EQ(box.GetTextLen(2), LB_ERR);
    EXPECT_EQ(box.GetTextLen(-1), LB_ERR);
    EXPECT_EQ(box.GetCurSel(), 0);
    // An index past the end is refused and the old selection stays, unlike -1 below.
    EXPECT_EQ(box.SetCurSel(2), LB_ERR);
    EXPECT_EQ(box.GetCurSel(), 0);
    box.SetCurSel(1);
    // -1 clears the selection and yet returns LB_ERR, the same result as a refusal, so only
    // GetCurSel tells the two apart.
    EXPECT_EQ(box.SetCurSel(-1), LB_ERR);
    EXPECT_EQ(box.GetCurSel(), LB_ERR);
    EXPECT_EQ(box.GetCount(), 2);
}

TEST(ListBoxModel, TextLengthCountsBytes) {
    CListBoxModel box = SortedBoxWith({"", "\xC3\xA9t\xC3\xA9", std::string(300, 'x')});
    EXPECT_EQ(box.GetTextLen(0), 0);
    // Two accented letters of two bytes and one "t" make 5 bytes for three characters.
    EXPECT_EQ(box.GetTextLen(1), 5);
    EXPECT_EQ(box.GetTextLen(2), 300);
}

TEST(ListBoxModel, SelectStringFindsAPrefixWithoutRegardToCase) {
    struct Row {
        int startAfter;
        const char* prefix;
        int found;
    };
    // The entries are Burger 0, pizza 1, Sushi 2 and PIE 3. The start entry is looked at last, so
    // "pi" after 1 gives 3, and after 3 it wraps round to 1.
    const Row rows[] = {
        {-1, "PI", 1},      // from the top
        {-1, "", 0},        // the empty prefix matches the first entry
        {1, "pi", 3},       // after the start entry
        {3, "pi", 1},       // wrapping round
        {-1, "pizzas", LB_ERR},
        {-1, "zz", LB_ERR},
        {7, "s", 2},        // a start beyond the end searches from the top
    };
    for (const Row& row : rows) {
        // A new box with entry 0 selected for each row shows that a failed search leaves the
        // selection where it was.
        CListBoxModel box = SortedBoxWith({"Burger", "pizza", "Sushi", "PIE"});
        box.SetCurSel(0);
        EXPECT_EQ(box.SelectString(row.startAfter, row.prefix), row.found) << row.prefix << " after " << row.startAfter;
        EXPECT_EQ(box.GetCurSel(), row.found == LB_ERR ? 0 : row.found) << row.prefix;
    }
}

TEST(ListBoxModel, AnEmptyBoxHasNothingToSelect) {
    CListBoxModel box(true);
    EXPECT_EQ(box.GetCount(), 0);
    EXPECT_EQ(box.GetCurSel(), LB_ERR);
    // Even the empty prefix, which matches a first entry, finds nothing when there is none.
    EXPECT_EQ(box.SelectString(-1, ""), LB_ERR);
}
}  // namespace
