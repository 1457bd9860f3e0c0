// NameEncoding: which bytes are UTF-8, and which encoding a list's names show.
#include "fw/NameEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// One row for IsUtf8Text: `what` labels a failure, and `utf8` is the verdict on `bytes` taken as a
// whole.
struct Utf8Case {
    const char* what;
    std::string bytes;
    bool utf8;
};

TEST(NameEncoding, TellsWellFormedUtf8FromEveryOtherByteString) {
    // The overlong rows all spell U+002F, which fits in one byte; ED A0 80 would be U+D800, and F4
    // 90 80 80 would be U+110000, one past the last code point. "\xE6\x98" stands apart from "a"
    // because a hex escape would otherwise take the letter in as another digit.
    const std::vector<Utf8Case> cases = {
        {"empty", "", true},
        {"ASCII", "Deli 9", true},
        {"two-byte letters", "Caf\xC3\xA9 Zo\xC3\xAB", true},
        {"three-byte letters", "\xE6\x98\xBC\xE9\xA3\x9F", true},
        {"four-byte letter", "\xF0\x9F\x8D\x95 Slice", true},
        {"last code point", "\xF4\x8F\xBF\xBF", true},
        {"Windows-1252", "Caf\xE9", false},
        {"lead byte at the end", "Caf\xC3", false},
        {"continuation alone", "\x80", false},
        {"missing continuation", "\xE6\x98" "a", false},
        {"overlong two-byte", "\xC0\xAF", false},
        {"overlong three-byte", "\xE0\x80\xAF", false},
        {"overlong four-byte", "\xF0\x80\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"no lead F5", "\xF5\x80\x80\x80", false},
        {"UTF-8 look-alike in Windows-1252 beside a bare one", "\xC3\xA9\xE9", false},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch.
    for (const Utf8Case& row : cases)
        EXPECT_EQ(IsUtf8Text(row.bytes), row.utf8) << row.what;
}

struct ListCase {
    const char* what;
    std::vector<CString> names;
    // A mark outweighs the bytes: with it, even "Zo\xEB" leaves the list Utf8.
    bool marked;
    NameEncoding encoding;
};

TEST(NameEncoding, AListShowsUtf8OnlyWhenEveryNameBeyondAsciiIsUtf8) {
    // Unmarked, one name that isn't UTF-8 makes the whole list Ansi, and pure ASCII, empty names
    // included, settles nothing.
    const std::vector<ListCase> cases = {
        {"no names", {}, false, NameEncoding::Undetermined},
        {"ASCII names", {"Deli", "", "Pho 1"}, false, NameEncoding::Undetermined},
        {"ASCII names, a UTF-8 mark", {"Deli"}, true, NameEncoding::Utf8},
        {"UTF-8 names", {"Deli", "Caf\xC3\xA9", "\xE6\x98\xBC\xE9\xA3\x9F"}, false, NameEncoding::Utf8},
        {"Windows-1252 names", {"Caf\xE9", "Deli"}, false, NameEncoding::Ansi},
        {"both kinds", {"Caf\xC3\xA9", "Zo\xEB"}, false, NameEncoding::Ansi},
        {"both kinds, a UTF-8 mark", {"Caf\xC3\xA9", "Zo\xEB"}, true, NameEncoding::Utf8},
    };
    for (const ListCase& row : cases)
        EXPECT_EQ(NameEncodingOf(row.names, row.marked), row.encoding) << row.what;
}
}  // namespace
