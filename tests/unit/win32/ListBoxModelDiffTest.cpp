// The portable list-box model against Windows' own sorted list box, on the same generated
// sequences of InsertString(-1) (as loading does), AddString (as adding does), DeleteString and
// SetCurSel: the same results, counts, entries in the same order and the same selection.
// The model sorts by the Linux order, read from the table that the Linux tests write
// (windows-name-order.txt): so the Linux program's order is checked against Windows' own.
#include "Win32Platform.h"

#include "CListBox.h"
#include "CListBoxModel.h"
#include "CNameOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {
std::wstring Wide(const std::string& bytes, UINT codePage) {
    int length = MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), length);
    return text;
}

std::string Narrow(const std::wstring& text, UINT codePage) {
    int length = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
    return bytes;
}

// One name of the table: the bytes the model's entry holds, and whether they are Windows-1252
// (the table's "A" names) or UTF-8.
struct TableEntry {
    std::string bytes;
    bool narrow;
    std::wstring Text() const { return Wide(bytes, narrow ? 1252 : CP_UTF8); }
};

// The Linux order as the table gives it: a name's rank is the number of "<" lines up to its own.
class TableOrder : public CNameOrder {
public:
    TableOrder() {
        std::ifstream in(TABLESPIN_GOLDEN_DIR "/windows-name-order.txt", std::ios::binary);
        int rank = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#' || line.size() < 4)
                continue;
            rank += line[0] == '<';
            bool narrow = line[2] == 'A';
            std::string text = line.substr(4);
            std::string bytes = narrow ? Narrow(Wide(text, CP_UTF8), 1252) : text;
            m_ranks[bytes] = rank;
            m_entries.push_back({bytes, narrow});
        }
    }

    int Compare(const std::string& a, const std::string& b) const override { return Rank(a) - Rank(b); }
    const std::vector<TableEntry>& Entries() const { return m_entries; }

    static const TableOrder& Get() {
        static const TableOrder order;
        return order;
    }

private:
    int Rank(const std::string& bytes) const {
        auto found = m_ranks.find(bytes);
        if (found != m_ranks.end())
            return found->second;
        ADD_FAILURE() << "not in the table: \"" << bytes << "\"";
        return 0;
    }

    std::map<std::string, int> m_ranks;
    std::vector<TableEntry> m_entries;
};

// Names that sort by case, digits, punctuation and spaces.
const std::vector<std::string> kNames = {
    "apple", "Apple", "APPLE", "banana", "Banana split", "cherry", "", " ", "  lead", "a", "A", "ab", "aB",
    "b", "zebra", "Zebra", "10", "9", "2nd", "#1", "_under", "~tilde", "coop", "Bobs", "x,y", "cafe", "Z",
    "[bracket]", "Diner 10", "Diner 9",
};

enum class Op { Insert, Add, Delete, Select };

struct Step {
    Op op;
    std::string name;  // Insert and Add
    int index;         // Delete and Select
};

// Pairs the model with a real LBS_SORT list box and checks that each step gives the same.
class Pair {
public:
    Pair() {
        EXPECT_TRUE(m_real.Create(WS_VSCROLL | LBS_SORT | LBS_NOTIFY));
        // The locale the Linux order stands for, whatever the session's own.
        SendMessageW(m_real.m_hWnd, LB_SETLOCALE, MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT), 0);
    }
    ~Pair() { m_real.DestroyWindow(); }

    // Returns whether the model and the list box answered alike.
    bool Apply(const Step& step) {
        int model = 0;
        int real = 0;
        switch (step.op) {
        case Op::Insert: model = m_model.InsertString(-1, step.name); real = m_real.InsertString(-1, step.name.c_str()); break;
        case Op::Add: model = m_model.AddString(step.name); real = m_real.AddString(step.name.c_str()); break;
        case Op::Delete: model = m_model.DeleteString(step.index); real = m_real.DeleteString(static_cast<UINT>(step.index)); break;
        case Op::Select: model = m_model.SetCurSel(step.index); real = m_real.SetCurSel(step.index); break;
        }
        EXPECT_EQ(model, real) << "result";
        return model == real;
    }

    // Adds a table name to both, in its bytes (the binding's list box shows UTF-8 ones as UTF-8,
    // the others in Windows-1252); whether both put it at one index.
    bool Add(const TableEntry& entry) {
        int model = m_model.AddString(entry.bytes);
        int real = m_real.AddString(entry.bytes.c_str());
        EXPECT_EQ(model, real) << "index";
        return model == real;
    }

    // The entries as text: the model's read as Linux reads them (UTF-8 where valid, else
    // Windows-1252), the list box's through the wide functions.
    std::vector<std::wstring> ModelTexts() const {
        std::vector<std::wstring> texts;
        for (int i = 0; i < m_model.GetCount(); ++i) {
            const std::string& bytes = m_model.GetText(i);
            bool utf8 = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                                            nullptr, 0) > 0 || bytes.empty();
            texts.push_back(Wide(bytes, utf8 ? CP_UTF8 : 1252));
        }
        return texts;
    }

    std::vector<std::wstring> RealTexts() const {
        std::vector<std::wstring> texts;
        for (int i = 0; i < m_real.GetCount(); ++i) {
            std::wstring text(static_cast<std::size_t>(SendMessageW(m_real.m_hWnd, LB_GETTEXTLEN, i, 0)), L'\0');
            SendMessageW(m_real.m_hWnd, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
            texts.push_back(text);
        }
        return texts;
    }

    std::vector<std::string> ModelEntries() const {
        std::vector<std::string> entries;
        for (int i = 0; i < m_model.GetCount(); ++i)
            entries.push_back(m_model.GetText(i));
        return entries;
    }

    std::vector<std::string> RealEntries() const {
        std::vector<std::string> entries;
        for (int i = 0; i < m_real.GetCount(); ++i) {
            CString text;
            m_real.GetText(i, text);
            entries.push_back(text.Bytes());
        }
        return entries;
    }

    // Returns whether both hold the same entries and selection.
    bool ExpectSame() const {
        EXPECT_EQ(m_model.GetCount(), m_real.GetCount()) << "count";
        EXPECT_EQ(ModelEntries(), RealEntries()) << "entries";
        EXPECT_EQ(m_model.GetCurSel(), m_real.GetCurSel()) << "selection";
        return ModelEntries() == RealEntries() && m_model.GetCurSel() == m_real.GetCurSel();
    }

private:
    CListBoxModel m_model{true, TableOrder::Get()};
    CListBox m_real;
};

std::vector<Step> operator+(std::vector<Step> first, const std::vector<Step>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

std::string Describe(const Step& step) {
    switch (step.op) {
    case Op::Insert: return "InsertString(-1, \"" + step.name + "\")";
    case Op::Add: return "AddString(\"" + step.name + "\")";
    case Op::Delete: return "DeleteString(" + std::to_string(step.index) + ")";
    case Op::Select: return "SetCurSel(" + std::to_string(step.index) + ")";
    }
    return "";
}

void RunSequence(const std::vector<Step>& steps) {
    Pair pair;
    std::string done;
    for (const Step& step : steps) {
        done += Describe(step) + "; ";
        SCOPED_TRACE(done);
        bool sameResult = pair.Apply(step);
        if (!pair.ExpectSame() || !sameResult)
            return;  // the first step that differs is the one to read
    }
}

std::vector<Step> Loaded(const std::vector<std::string>& names) {
    std::vector<Step> steps;
    for (const std::string& name : names)
        steps.push_back({Op::Insert, name, 0});
    return steps;
}

// Every name added alone to loaded lists, sorted and not (as a hand-edited file gives). Longer
// unsorted loads, where the search's bisection decides, are in BisectionAndRefusedSelectionMatchWindows.
TEST(ListBoxModelDiff, AddsEachNameWhereWindowsPutsItAmongLoadedNames) {
    const std::vector<std::vector<std::string>> loads = {
        {}, {"cherry", "apple", "banana"}, {"apple", "banana", "cherry"}, {"Zebra", "a", "Diner 9"},
        {"b", "B", "a"}, {"", "zebra", " "}, {"a", "b", "c", "d"}, {"#1", "10", "9", "A", "b", "C", "zebra"},
    };
    for (const std::vector<std::string>& load : loads)
        for (const std::string& name : kNames) {
            std::vector<Step> steps = Loaded(load);
            steps.push_back({Op::Add, name, 0});
            RunSequence(steps);
        }
}

bool HoldsAlike(const std::vector<std::string>& entries, const std::string& name) {
    CString folded(name.c_str());
    return std::any_of(entries.begin(), entries.end(),
                       [&](const std::string& entry) { return folded.CompareNoCase(entry.c_str()) == 0; });
}

// The next random step for a box holding entries: an add of a name it does not hold yet (names
// equal but for case are in BisectionAndRefusedSelectionMatchWindows), a deletion (out of range
// too) or a selection.
Step RandomStep(std::mt19937& random, const std::vector<std::string>& entries) {
    Op op = static_cast<Op>(1 + random() % 3);
    int count = static_cast<int>(entries.size());
    int index = static_cast<int>(random() % 14) - 2;
    if (op == Op::Select && (index < 0 || index >= count))
        index = -1;  // a refused selection is in BisectionAndRefusedSelectionMatchWindows
    std::string name = kNames[random() % kNames.size()];
    if (op == Op::Add && HoldsAlike(entries, name))
        op = Op::Delete;
    return {op, name, index};
}

// Long random sequences of adds, deletions and selections (fixed seed), on a sorted box.
TEST(ListBoxModelDiff, RandomSequencesGiveTheSameBoxes) {
    std::mt19937 random(20240611);
    for (int sequence = 0; sequence < 200; ++sequence) {
        Pair pair;
        std::string done;
        for (int i = 0; i < 30; ++i) {
            Step step = RandomStep(random, pair.ModelEntries());
            done += Describe(step) + "; ";
            SCOPED_TRACE(done);
            bool sameResult = pair.Apply(step);
            if (!pair.ExpectSame() || !sameResult)
                break;
        }
    }
}

// The cases where the model once parted from Windows' list box: how the search bisects among
// unsorted entries and next to names equal but for case, and a refused LB_SETCURSEL.
TEST(ListBoxModelDiff, BisectionAndRefusedSelectionMatchWindows) {
    const std::vector<std::vector<Step>> cases = {
        Loaded({"d", "c", "b", "a"}) + std::vector<Step>{{Op::Add, "bb", 0}},
        Loaded({"m", "z", "a", "b"}) + std::vector<Step>{{Op::Add, "c", 0}},
        {{Op::Add, "a", 0}, {Op::Add, "a", 0}, {Op::Add, "A", 0}},
        {{Op::Add, "a", 0}, {Op::Add, "b", 0}, {Op::Select, "", 1}, {Op::Select, "", 5}},
    };
    for (const std::vector<Step>& steps : cases)
        RunSequence(steps);
}

// Where the byte order once parted from Windows' locale order (CompareString's word sort):
// letters of the upper half sort among their base letters, and a hyphen or an apostrophe
// counts only to break ties. éclair is given in Windows-1252.
TEST(ListBoxModelDiff, LocaleOrderMatchesWindows) {
    if (GetACP() != 1252)
        GTEST_SKIP() << "the session's ANSI code page is " << GetACP() << ", not Windows-1252";
    const std::vector<std::vector<Step>> cases = {
        {{Op::Add, "apple", 0}, {Op::Add, "\xE9" "clair", 0}, {Op::Add, "fig", 0}},
        {{Op::Add, "coop", 0}, {Op::Add, "co-op", 0}},
        {{Op::Add, "Bobs", 0}, {Op::Add, "Bob's", 0}},
        {{Op::Add, "co-op", 0}, {Op::Add, "coop", 0}, {Op::Add, "Bob's", 0}, {Op::Add, "Bobs", 0}},
    };
    for (const std::vector<Step>& steps : cases)
        RunSequence(steps);
}

// The table's names that Windows' own comparison (the list box's: CompareStringW with
// NORM_IGNORECASE) places otherwise than the table's next name: what to read when the
// sequence below parts.
void ReportPairsWindowsOrdersOtherwise(const std::vector<TableEntry>& entries) {
    for (std::size_t i = 1; i < entries.size(); ++i) {
        std::wstring before = entries[i - 1].Text();
        std::wstring after = entries[i].Text();
        int windows = CompareStringW(MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT),
                                     NORM_IGNORECASE, before.c_str(), -1, after.c_str(), -1) - CSTR_EQUAL;
        int table = TableOrder::Get().Compare(entries[i - 1].bytes, entries[i].bytes);
        if ((windows > 0) - (windows < 0) != table)
            ADD_FAILURE() << "\"" << Narrow(before, CP_UTF8) << "\" then \"" << Narrow(after, CP_UTF8)
                          << "\": Windows compares " << windows << ", the table " << table;
    }
}

// Every name of the table added, in a scrambled order, to the model and to Windows' list box
// through the binding: UTF-8 names and Windows-1252 ones, each in its own bytes. Each add lands at the same index, and the boxes end with the same texts in the same
// order. The expected order is Wine's CompareStringW, which follows Windows' own sort tables;
// no case is known where the two differ for these names.
TEST(ListBoxModelDiff, TheTableOfNamesSortsAsOnWindows) {
    if (GetACP() != 1252)
        GTEST_SKIP() << "the session's ANSI code page is " << GetACP() << ", not Windows-1252";
    const std::vector<TableEntry>& entries = TableOrder::Get().Entries();
    ASSERT_GT(entries.size(), 1000u);
    std::size_t step = 7919;  // every step of a prime to the count
    while (std::gcd(step, entries.size()) != 1)
        ++step;
    Pair pair;
    int agreeing = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TableEntry& entry = entries[(i * step) % entries.size()];
        if (!pair.Add(entry)) {
            ADD_FAILURE() << "the add of \"" << Narrow(entry.Text(), CP_UTF8) << "\" parts after " << agreeing;
            ReportPairsWindowsOrdersOtherwise(entries);
            return;
        }
        ++agreeing;
    }
    EXPECT_EQ(pair.ModelTexts(), pair.RealTexts());
    std::printf("%d of %zu adds of the table's names agree with Windows' list box\n", agreeing, entries.size());
}


// The binding's order for lists sorted without a window (a save's merge): a sorted model with
// it places each added name where the real list box does, among ASCII, Windows-1252 and UTF-8
// names.
TEST(ListBoxModelDiff, TheBindingsNameOrderPlacesAsTheListBox) {
    std::vector<std::string> names = kNames;
    for (const char* more : {"Caf\xE9", "cafe", "Caff", "\xC4rzte", "Arzte", "Zoo", "\xE6" "ble", "aeble", "Stra\xDF" "e",
                             "Strasse", "co-op", "coop", "Bob's", "Caf\xC3\xA9", "\xC5\x81\xC3\xB3" "d\xC5\xBA", "Lodz",
                             "\xE6\x98\xBC\xE9\xA3\x9F", "\xC3\x84rzte"})
        names.push_back(more);
    const std::vector<std::vector<std::string>> loads = {
        {}, {"cherry", "apple", "banana"}, {"Zebra", "a", "Diner 9"}, {"Caf\xE9", "Arzte", "Stra\xDF" "e", "zoo"},
        {"Caf\xC3\xA9 Zo\xC3\xAB", "B\xE4" "ckerei", "\xC5\x81\xC3\xB3" "d\xC5\xBA Pierogi", "Zorba"},
    };
    for (const std::vector<std::string>& load : loads)
        for (const std::string& name : names) {
            SCOPED_TRACE("adding \"" + name + "\"");
            CListBoxModel model(true, AfxGetNameOrder());
            CListBox real;
            ASSERT_TRUE(real.Create(WS_VSCROLL | LBS_SORT | LBS_NOTIFY));
            for (const std::string& entry : load) {
                model.InsertString(-1, entry);
                real.InsertString(-1, entry.c_str());
            }
            EXPECT_EQ(model.AddString(name), real.AddString(name.c_str()));
            real.DestroyWindow();
        }
}
}  // namespace
