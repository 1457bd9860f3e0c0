// The INI section functions: what a reader gets from a file, what a write leaves in it.
#include "IniSection.h"

#include "LiteralBytes.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {
using Lines = std::vector<std::string>;

// The block form: each line and its NUL.
std::string BlockOf(const Lines& lines) {
    std::string block;
    // append returns the block itself, so the push_back puts a NUL after each line: {"Items=a",
    // "More=b"} becomes 8 + 7 = 15 bytes. The extra NUL that closes a whole block is not added
    // here; a test that writes must supply it. An empty list gives an empty string.
    for (const std::string& line : lines)
        block.append(line).push_back('\0');
    return block;
}

// What one read left in the buffer, with the checks on its end already made, so that a test need
// not keep the buffer.
struct ReadResult {
    DWORD count;
    std::string block;  // the first count bytes
    // Also false when a byte past the given size was touched, so a failure here can mean an
    // overrun as well as a missing NUL.
    bool endsInTwoNuls;
};

// Runs the reader on a buffer it can be caught misusing. Only the count is kept from its result; a
// test that needs the outcome or the kind of text must call GetSection itself.
ReadResult ReadSection(const std::string& path, DWORD size, LPCSTR section = "Restaurants") {
    // The 8 bytes beyond the size the reader is told, and the filler that is not NUL, make both
    // faults visible: a write past the end changes block[size], and a NUL the reader forgot is not
    // there by chance. They also keep block[1] and block[count + 1] inside the vector.
    std::vector<char> block(size + 8, '\x55');
    DWORD count = ini::GetSection(section, block.data(), size, path).count;
    // The NUL at count needs a neighbour. In an uncut block it is the last line's own NUL,
    // counted, at count - 1; in a full block the count stops before both, so the second is at
    // count + 1. With nothing read, the first two bytes must both be NUL.
    bool twoNuls = block[count] == '\0' &&
                   (count == 0 ? block[1] == '\0' : (block[count - 1] == '\0' || block[count + 1] == '\0'));
    // Nothing may be written past the size given.
    return {count, std::string(block.data(), count), twoNuls && block[size] == '\x55'};
}

// One file and the lines the reader must give for its [Restaurants] section; no lines means a
// count of 0, whether the section is empty or not there.
struct ReadCase {
    const char* name;
    std::string file;
    Lines expected;
};
// GoogleTest finds this by the argument's type and names the row in its messages; without it the
// struct would be printed as raw bytes.
void PrintTo(const ReadCase& row, std::ostream* out) { *out << row.name; }

class IniRead : public testing::TestWithParam<ReadCase> {};

// The sizes can be compared directly because each row fits a block of 20480 with room to spare, so
// the last line's NUL is counted too. In a full block it is not, which the IniReadCut tests cover.
TEST_P(IniRead, ReturnsTheSectionsLines) {
    TempDir dir;
    dir.Write("list.ini", GetParam().file);
    ReadResult got = ReadSection(dir.File("list.ini"), 20480);
    std::string expected = BlockOf(GetParam().expected);
    EXPECT_EQ(got.block, expected);
    EXPECT_EQ(got.count, expected.size());
    EXPECT_TRUE(got.endsInTwoNuls);
}

// Rows with a NUL inside the file go through Bytes, since a std::string made from a plain literal
// would stop at the first NUL. Two pairs are easy to upset: ';' starts a comment but '#' does not,
// and blanks go from around the key and the first '=' but stay inside the value. A '[' with no ']'
// makes an entry, not a header, so it does not end the section.
const ReadCase kReadCases[] = {
    {"Plain", "[Restaurants]\nItems=a,b\n", {"Items=a,b"}},
    {"NoSection", "[Other]\nItems=a\n", {}},
    {"EmptyFile", "", {}},
    {"EmptySection", "[Restaurants]\n[Other]\nx=1\n", {}},
    {"SectionNameWithoutCase", "[rEsTaUrAnTs]\nItems=a\n", {"Items=a"}},
    {"SpacesInsideBrackets", "[  Restaurants\t]\nItems=a\n", {"Items=a"}},
    {"TextAfterBracketIgnored", "[Restaurants] ; the list\nItems=a\n", {"Items=a"}},
    {"IndentedHeader", "  [Restaurants]\nItems=a\n", {"Items=a"}},
    {"CrLfLineEnds", "[A]\r\nx=1\r\n[Restaurants]\r\nItems=a\r\nMore=b\r\n", {"Items=a", "More=b"}},
    {"CrOnlyLineEnds", "[A]\rx=1\r[Restaurants]\rItems=a\rMore=b\r", {"Items=a", "More=b"}},
    {"MixedLineEnds", "[Restaurants]\rItems=a\r\nMore=b\nLast=c\r", {"Items=a", "More=b", "Last=c"}},
    {"NoFinalNewline", "[Restaurants]\nItems=a,b", {"Items=a,b"}},
    {"BlankAndCommentLinesLeftOut", "[Restaurants]\n\n  \t\n; note\n  ;note\nItems=a\n#x=1\n", {"Items=a", "#x=1"}},
    {"BlanksAroundKeyAndValueTrimmed", "[Restaurants]\n  Items \t=  a , b  \t\n", {"Items=a , b"}},
    {"BlanksInsideValueKept", "[Restaurants]\nItems=a  b,\tc\n", {"Items=a  b,\tc"}},
    {"OnlyFirstEqualsTrimmed", "[Restaurants]\nk = v = w\n", {"k=v = w"}},
    {"EmptyValue", "[Restaurants]\nItems=\n", {"Items="}},
    {"EmptyValueBlanksTrimmed", "[Restaurants]\nItems =   \n", {"Items="}},
    {"LineWithoutEquals", "[Restaurants]\n  just words  \n", {"just words"}},
    {"EmptyKey", "[Restaurants]\n = v\n", {"=v"}},
    {"FirstOfTwoSections", "[Restaurants]\nItems=first\n[Other]\n[Restaurants]\nItems=second\n", {"Items=first"}},
    {"SectionEndsAtNextHeader", "[Restaurants]\nItems=a\n[Next]\nItems=b\n", {"Items=a"}},
    {"ByteOrderMark", "\xEF\xBB\xBF[Restaurants]\nItems=a\n", {"Items=a"}},
    {"ByteOrderMarkOnlyAtStart", "[Other]\n\xEF\xBB\xBF[Restaurants]\nItems=a\n", {}},
    {"OpenBracketWithoutCloseIsAnEntry", "[Restaurants]\n[Broken = x\nItems=a\n", {"[Broken=x", "Items=a"}},
    {"NulCutsTheLine", Bytes("[Restaurants]\nItems=a,b\0junk\nMore=c\n"), {"Items=a,b", "More=c"}},
    {"NulAtLineStartMakesItBlank", Bytes("[Restaurants]\n\0Items=a\nMore=c\n"), {"More=c"}},
    {"NulInHeaderEndsIt", Bytes("[Restaurants\0]\nItems=a\n"), {}},
    {"HighBytesKept", "[Restaurants]\nItems=\xC3\xA9t\xE9,\x80\xFF\n", {"Items=\xC3\xA9t\xE9,\x80\xFF"}},
    {"LinesBeforeAnySectionIgnored", "Items=loose\n[Restaurants]\nItems=a\n", {"Items=a"}},
};
// The row's name becomes part of the test's name, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, IniRead, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// With a size of 16, two bytes go to the closing NULs and 14 are left: "abcdef" and its NUL take
// 7, and the second line gets 7 of its 10 letters. The third line is dropped.
TEST(IniReadCut, AFullBlockIsCutAndStillEndsInTwoNuls) {
    TempDir dir;
    dir.Write("list.ini", "[Restaurants]\nabcdef\nghijklmnop\nqrs\n");
    ReadResult got = ReadSection(dir.File("list.ini"), 16);
    EXPECT_EQ(got.count, 14u);
    // The length is given because the literal holds a NUL, at which the string would otherwise
    // end.
    EXPECT_EQ(got.block, std::string("abcdef\0ghijklm", 14));
    EXPECT_TRUE(got.endsInTwoNuls);
}

// The limits around an exact fit. Two lines of three letters need 8 bytes with their NULs, and one
// more to close the block. At size 9 all of that is there, yet the count is 7, because it may not
// pass size - 2; at size 10 it is 8. So a count of size - 2 does not prove that text was lost.
TEST(IniReadCut, CountNeverExceedsSizeMinusTwo) {
    struct Row {
        DWORD size;
        std::string file;
        DWORD count;
    };
    // The two smallest sizes: at 2 there is room for the closing NULs alone, at 3 for the one
    // letter "a" before them.
    const Row rows[] = {
        {9, "[Restaurants]\nabc\ndef\n", 7},    // fits exactly: "abc\0def\0" and the final NUL
        {10, "[Restaurants]\nabc\ndef\n", 8},   // one byte to spare
        {2, "[Restaurants]\nabc\n", 0},
        {3, "[Restaurants]\nabc\n", 1},
    };
    for (const Row& row : rows) {
        TempDir dir;
        dir.Write("list.ini", row.file);
        ReadResult got = ReadSection(dir.File("list.ini"), row.size);
        EXPECT_EQ(got.count, row.count) << "size " << row.size;
        EXPECT_TRUE(got.endsInTwoNuls) << "size " << row.size;
    }
}

TEST(IniReadCut, TheLongestStoredLineArrivesWhole) {
    TempDir dir;
    // 6 + 20,472 = 20,478 bytes, which is 20480 less the two closing NULs: one letter more and the
    // line would be cut.
    std::string line = "Items=" + std::string(20472, 'x');  // 20,478 bytes
    dir.Write("list.ini", "[Restaurants]\n" + line + "\n");
    ReadResult got = ReadSection(dir.File("list.ini"), 20480);
    EXPECT_EQ(got.count, 20478u);
    EXPECT_EQ(got.block.substr(0, line.size()), line);
}

// Blanks at a line's end must not use up the block, even when there are more of them than it
// holds. If the line were cut first and trimmed afterwards, "More=b" would find no room.
TEST(IniReadCut, BlanksBeyondTheBlockStillTrimmed) {
    TempDir dir;
    dir.Write("list.ini", "[Restaurants]\nItems=a" + std::string(100000, ' ') + "\nMore=b\n");
    EXPECT_EQ(ReadSection(dir.File("list.ini"), 20480).block, BlockOf({"Items=a", "More=b"}));
}

// The counterpart with letters in place of blanks: they are text, so they fill the block to 20,478
// bytes and "More=b" no longer fits.
TEST(IniReadCut, ALongLineIsCutAtTheBlock) {
    TempDir dir;
    dir.Write("list.ini", "[Restaurants]\nItems=" + std::string(100000, 'n') + "\nMore=b\n");
    ReadResult got = ReadSection(dir.File("list.ini"), 20480);
    EXPECT_EQ(got.count, 20478u);
    EXPECT_EQ(got.block, "Items=" + std::string(20472, 'n'));
}

// A folder that bears the file's name, a missing file and a missing parent folder must all give a
// properly closed empty block, so that a caller can walk it without first checking for an error.
TEST(IniReadPaths, WhatIsNoFileReadsAsMissing) {
    TempDir dir;
    fs::create_directory(dir.Path() / "folder.ini");
    for (const std::string& path : {dir.File("missing.ini"), dir.File("folder.ini"), dir.File("no/such/dir.ini")}) {
        ReadResult got = ReadSection(path, 20480);
        EXPECT_EQ(got.count, 0u) << path;
        EXPECT_TRUE(got.endsInTwoNuls) << path;
    }
}

// ---- Writing ----

struct WriteCase {
    const char* name;
    // Tells a missing file from an empty one, since `before` is "" for both.
    bool fileExists;
    std::string before;
    // The lines without the NUL that closes the block, which the test adds.
    Lines block;
    std::string after;
};
void PrintTo(const WriteCase& row, std::ostream* out) { *out << row.name; }

// Each row gets a folder of its own, so no file left by one can decide whether another starts with
// a missing file.
class IniWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, ReplacesTheSectionAndNothingElse) {
    const WriteCase& row = GetParam();
    TempDir dir;
    if (row.fileExists)
        dir.Write("list.ini", row.before);
    std::string block = BlockOf(row.block);
    // WriteSection gets a pointer and no length, so the block's end has to be in its bytes: an
    // empty line, that is, two NULs together. When the row has no lines this is the only NUL in
    // the string, and c_str supplies the second.
    block.push_back('\0');
    EXPECT_TRUE(ini::WriteSection("Restaurants", block.c_str(), dir.File("list.ini").c_str()));
    EXPECT_EQ(dir.Read("list.ini"), row.after);
}

#ifdef _WIN32
// The line end for files that have none to follow, which are the missing and the empty ones. It is
// a macro and not a constant so that it joins with the literals beside it in the table.
#define NL "\r\n"
#else
#define NL "\n"
#endif

// Rows that use NL start from no text at all; the rest must keep the line end the file already
// has, CR alone included. Comment lines inside the section go with its old entries, but the blank
// line before the next header stays, as does the header's own spelling. The last row shows that
// the writer stores a value as given, including blanks after '=' that the reader would trim.
const WriteCase kWriteCases[] = {
    {"CreatesMissingFile", false, "", {"Items=a,b"}, "[Restaurants]" NL "Items=a,b" NL},
    {"FillsEmptyFile", true, "", {"Items="}, "[Restaurants]" NL "Items=" NL},
    {"EmptyBlockLeavesBareHeader", true, "[Restaurants]\nItems=a\n", {}, "[Restaurants]\n"},
    {"ReplacesEveryLineOfTheSection", true, "[Restaurants]\nItems=old\nOther=1\n; note\nx\n", {"Items=new"},
     "[Restaurants]\nItems=new\n"},
    {"KeepsOtherSectionsByteForByte", true,
     "; top\r\n[A]\r\n  x = 1 \r\n\r\n[Restaurants]\r\nItems=old\r\n\r\n[B]\r\ny\r\n",
     {"Items=c,d"},
     "; top\r\n[A]\r\n  x = 1 \r\n\r\n[Restaurants]\r\nItems=c,d\r\n\r\n[B]\r\ny\r\n"},
    {"SectionKeepsItsPlaceAndHeader", true, "[A]\nx=1\n[ restaurants ]  ; kept\nItems=a\n[B]\ny=2\n", {"Items=z"},
     "[A]\nx=1\n[ restaurants ]  ; kept\nItems=z\n[B]\ny=2\n"},
    {"NewSectionGoesAtTheEnd", true, "[A]\nx=1\n", {"Items=a"}, "[A]\nx=1\n[Restaurants]\nItems=a\n"},
    {"NewSectionAfterLastLineWithoutNewline", true, "[A]\nx=1", {"Items=a"}, "[A]\nx=1\n[Restaurants]\nItems=a\n"},
    {"FollowsCrLfFile", true, "[A]\r\nx=1\r\n", {"Items=a"}, "[A]\r\nx=1\r\n[Restaurants]\r\nItems=a\r\n"},
    {"FollowsCrOnlyFile", true, "[A]\rx=1\r", {"Items=a"}, "[A]\rx=1\r[Restaurants]\rItems=a\r"},
    {"LastLineWithoutNewlineReplaced", true, "[Restaurants]\nItems=old", {"Items=new"}, "[Restaurants]\nItems=new\n"},
    {"HeaderAsLastLine", true, "[A]\nx=1\n[Restaurants]", {"Items=a"}, "[A]\nx=1\n[Restaurants]\nItems=a\n"},
    {"OnlyTheFirstOfTwoSectionsReplaced", true, "[Restaurants]\nItems=1\n[Restaurants]\nItems=2\n", {"Items=3"},
     "[Restaurants]\nItems=3\n[Restaurants]\nItems=2\n"},
    {"ByteOrderMarkKept", true, "\xEF\xBB\xBF[Restaurants]\nItems=a\n", {"Items=b"},
     "\xEF\xBB\xBF[Restaurants]\nItems=b\n"},
    {"SeveralLinesWritten", true, "", {"Items=a", "More=b"}, "[Restaurants]" NL "Items=a" NL "More=b" NL},
    {"BytesOfNamesKept", true, "", {"Items= x ,\xFF\x80\xC3\xA9,;[y]"},
     "[Restaurants]" NL "Items= x ,\xFF\x80\xC3\xA9,;[y]" NL},
};
INSTANTIATE_TEST_SUITE_P(Cases, IniWrite, testing::ValuesIn(kWriteCases),
                         [](const testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

#ifndef _WIN32
// Windows has no permission bits beyond read-only, which a write refuses anyway.
TEST(IniWriteFile, KeepsTheOldFilesPermissions) {
    TempDir dir;
    dir.Write("list.ini", "[Restaurants]\nItems=a\n");
    // Mode 0640, chosen apart from the 0644 that a new file gets under the common umask of 022, so
    // a replacement that did not copy the old mode would show.
    fs::permissions(dir.File("list.ini"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The \0 in the literal ends the line, and the NUL that C++ adds to every literal ends the
    // block. Without the written one, the block would have no end of its own.
    ASSERT_TRUE(ini::WriteSection("Restaurants", "Items=b\0", dir.File("list.ini").c_str()));
    EXPECT_EQ(fs::status(dir.File("list.ini")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

#endif

// Three paths through a save are taken before the folder is listed: making the file, replacing it,
// and failing because the parent folder is missing. The listing must then show the list alone,
// which also proves that the failed save did not make the folder "no".
TEST(IniWriteFile, LeavesNoTemporaryFileBehind) {
    TempDir dir;
    ASSERT_TRUE(ini::WriteSection("Restaurants", "Items=a\0", dir.File("list.ini").c_str()));
    ASSERT_TRUE(ini::WriteSection("Restaurants", "Items=b\0", dir.File("list.ini").c_str()));
    EXPECT_FALSE(ini::WriteSection("Restaurants", "Items=c\0", dir.File("no/such.ini").c_str()));
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"list.ini"});
}

#ifndef _WIN32
TEST(IniWriteFile, WritesThroughASymbolicLink) {
    TempDir dir;
    dir.Write("real.ini", "[A]\nx=1\n");
    // The target is relative, so it is resolved from the link's own folder and not from the
    // directory the test runs in.
    fs::create_symlink("real.ini", dir.Path() / "link.ini");
    ASSERT_TRUE(ini::WriteSection("Restaurants", "Items=a\0", dir.File("link.ini").c_str()));
    // symlink_status looks at the link itself. A save that renamed its new file over link.ini
    // would leave a plain file here and real.ini unchanged.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.Path() / "link.ini")));
    EXPECT_EQ(dir.Read("real.ini"), "[A]\nx=1\n[Restaurants]\nItems=a\n");
}
#endif

// Every refused write returns FALSE and leaves what was there as it was.
TEST(IniWriteFile, RefusedWritesChangeNothing) {
    TempDir dir;
    const std::string old = "[Restaurants]\nItems=old\n";
    dir.Write("readonly.ini", old);
    fs::permissions(dir.File("readonly.ini"), fs::perms::owner_read | fs::perms::group_read);
    fs::create_directory(dir.Path() / "folder.ini");
    // A plain file where a parent folder is expected, so that "plain/list.ini" fails for another
    // reason than the missing folder does.
    dir.Write("plain", "not a directory");
    const std::string paths[] = {dir.File("readonly.ini"), dir.File("folder.ini"), dir.File("missing/list.ini"),
                                 dir.File("plain/list.ini")};
    for (const std::string& path : paths)
        EXPECT_FALSE(ini::WriteSection("Restaurants", "Items=new\0", path.c_str())) << path;
    EXPECT_EQ(dir.Read("readonly.ini"), old);
    EXPECT_TRUE(fs::is_directory(dir.Path() / "folder.ini"));
    // Being empty shows that no temporary was left inside the folder that stood in the list's
    // place.
    EXPECT_TRUE(fs::is_empty(dir.Path() / "folder.ini"));
    EXPECT_EQ(dir.Read("plain"), "not a directory");
}

// A section [Other] of about `bytes` bytes, in lines of 40.
std::string OtherSection(std::size_t bytes) {
    std::string text = "[Other]\n";
    // Each line is 10 bytes of key, '=', 28 letters and a newline. The header takes 8 bytes, and
    // no line is added that would pass the limit: for 2 MiB that gives 52,428 lines and 2,097,128
    // bytes. Counting from 1000000 keeps the keys distinct and of one length.
    for (std::size_t i = 0; text.size() + 40 <= bytes; ++i) {
        std::string key = "key" + std::to_string(1000000 + i);
        text += key + "=" + std::string(40 - key.size() - 2, 'v') + "\n";
    }
    return text;
}

constexpr std::size_t kMiB = 1024 * 1024;

// A whole file before and after a save, so that a single misplaced byte anywhere in the megabytes
// around the section is noticed.
struct ReachCase {
    const char* name;
    std::string file;
    std::string line;      // the new section's one line
    std::string expected;  // the file afterwards
};
void PrintTo(const ReachCase& row, std::ostream* out) { *out << row.name; }

class IniWriteReach : public testing::TestWithParam<ReachCase> {};

// A section is read and written wherever it stands in a file of any size; every byte around it
// stays. (The files are compared with EXPECT_TRUE: a diff of megabytes would take minutes.)
TEST_P(IniWriteReach, WritesTheSectionWhereverItStands) {
    const ReachCase& row = GetParam();
    TempDir dir;
    const std::string path = dir.File("list.ini");
    dir.Write("list.ini", row.file);
    const std::string block = BlockOf({row.line});  // c_str adds the NUL that ends the block
    ASSERT_TRUE(ini::WriteSection("Restaurants", block.c_str(), path));
    EXPECT_TRUE(dir.Read("list.ini") == row.expected);
    // Reading back proves more than the bytes do: the reader must reach the section at the same
    // place as the writer. Even the long line, 20,006 bytes, fits uncut, so its NUL is in the
    // block and the two compare equal.
    EXPECT_EQ(ReadSection(path, 20480).block, block);
}

// These must stay above kReachCases: objects at namespace scope are built in the order they are
// defined, and the table copies from all three.
const std::string kShortLine = "Items=c";
const std::string kLongLine = "Items=" + std::string(20000, 'n');
const std::string kOtherMiBs = OtherSection(2 * kMiB);

// The long line makes the section grow by about 20,000 bytes with 2 MiB still to follow it, and
// the short one leaves the text after it as it was. substr(8) drops "[Other]\n", so in that row
// the megabytes of keys belong to [Restaurants] and must all go.
const ReachCase kReachCases[] = {
    {"AListPastTheFirstMiB", kOtherMiBs + "[Restaurants]\nItems=a,b\n", kShortLine,
     kOtherMiBs + "[Restaurants]\nItems=c\n"},
    {"ALongerListPastTheFirstMiBWithMoreAfterIt", kOtherMiBs + "[Restaurants]\nItems=a\n\n" + kOtherMiBs, kLongLine,
     kOtherMiBs + "[Restaurants]\n" + kLongLine + "\n\n" + kOtherMiBs},
    {"NoListInAFileOfMiBs", kOtherMiBs, kShortLine, kOtherMiBs + "[Restaurants]\nItems=c\n"},
    {"AListWithMiBsOfKeys", "[Restaurants]\nItems=a\n" + kOtherMiBs.substr(8), kShortLine, "[Restaurants]\nItems=c\n"},
    {"AListFirstAndMiBsAfterIt", "[Restaurants]\nItems=a\n" + kOtherMiBs, kShortLine,
     "[Restaurants]\nItems=c\n" + kOtherMiBs},
};
INSTANTIATE_TEST_SUITE_P(Cases, IniWriteReach, testing::ValuesIn(kReachCases),
                         [](const testing::TestParamInfo<ReachCase>& info) { return info.param.name; });

// A sparse file's hole reads as the NULs it stands for: a line it falls in is cut there, and a
// section after it is found; a save keeps the hole a hole, not megabytes of NULs written.
TEST(IniReadHoles, ASectionAfterAHoleIsFound) {
    TempDir dir;
    const std::string path = dir.File("list.ini");
    // No newline at the end, so that the line runs on into the hole that resize_file makes next.
    dir.Write("list.ini", "[Restaurants]\nItems=gone");
    std::filesystem::resize_file(path, 64 * kMiB);
    {
        // Opened to append, so the text lands after the 64 MiB; the braces close the stream, and
        // its bytes are in the file before the first read.
        std::ofstream tail(path, std::ios::binary | std::ios::app);
        tail << "a,b\n[Restaurants]\nItems=late\n[Other]\nk=v\n";
    }
    // "a,b" stands on the same line as "Items=gone", beyond the NULs, so it is cut off. The second
    // [Restaurants] is passed over because the first one counts.
    EXPECT_EQ(ReadSection(path, 20480).block, BlockOf({"Items=gone"}));
    EXPECT_EQ(ReadSection(path, 20480, "Other").block, BlockOf({"k=v"}));
    const auto size = std::filesystem::file_size(path);
    // "k=w" is as long as "k=v", so the file's size must be exactly what it was.
    ASSERT_TRUE(ini::WriteSection("Other", "k=w\0", path.c_str()));
    EXPECT_EQ(ReadSection(path, 20480, "Other").block, BlockOf({"k=w"}));
    EXPECT_EQ(std::filesystem::file_size(path), size);
#ifndef _WIN32
    struct stat written {};
    ASSERT_EQ(stat(path.c_str(), &written), 0);
    // st_blocks counts units of 512 bytes really allocated. A save that wrote the hole out would
    // need some 64 MiB, far over this limit.
    EXPECT_LT(written.st_blocks * 512, 1024 * 1024);
#endif
}

#ifdef _WIN32
// Windows finds a file whatever the case of its name; a save keeps the name as the folder has
// it, so that the Linux program, which looks for its own spelling, still finds the list there.
TEST(IniWriteName, AReplacedFileKeepsTheNameItHasOnDisk) {
    TempDir dir;
    dir.Write("tablespin.ini", "[Restaurants]\nItems=a\n");
    ASSERT_TRUE(ini::WriteSection("Restaurants", "Items=b\0", dir.File("Tablespin.ini").c_str()));
    // The folder is listed because opening or testing the file by name would succeed with either
    // spelling.
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"tablespin.ini"});
    EXPECT_EQ(dir.Read("tablespin.ini"), "[Restaurants]\nItems=b\n");
}
#endif

TEST(IniWriteThenRead, AWrittenSectionReadsBack) {
    TempDir dir;
    const std::string path = dir.File("list.ini");
    dir.Write("list.ini", "[Z]\nq=1\n");
    // The empty name between the two commas must survive: the section functions treat a value as
    // plain bytes and do not split or tidy the list in it.
    ASSERT_TRUE(ini::WriteSection("Restaurants", "Items=a,,b\0Extra=1\0", path.c_str()));
    EXPECT_EQ(ReadSection(path, 20480).block, BlockOf({"Items=a,,b", "Extra=1"}));
    EXPECT_EQ(ReadSection(path, 20480, "Z").block, BlockOf({"q=1"}));
}
// Whatever section the reader finds, however long its header's line, a write replaces: the
// file then holds one such section, which reads back as what was written.
TEST(IniWriteThenRead, ReplacesTheSectionTheReaderFindsOnLongLines) {
    // Longer than the 20480 bytes the tests read into, so a header padded with it cannot fit in
    // one block.
    const std::string pad(25000, ' ');
    struct LongLineFile {
        const char* name;
        std::string text;
        bool found;  // the old section is the one found (else a new one is added)
    };
    // In the padded "After" row the header must still end the section, or "k=v" would be deleted
    // as one of its entries. In the last row an x follows the blanks, so the name is a different
    // one, and a comparison that gave up early would wrongly match it.
    const LongLineFile files[] = {
        {"name 5000 blanks in", "[" + std::string(5000, ' ') + "Restaurants]\nItems=old\n[After]\nk=v\n", true},
        {"name past the block", "[" + pad + "Restaurants]\nItems=old\n", true},
        {"bracket past the block", "[Restaurants" + pad + "]\nItems=old\n", true},
        {"long comment first", ";" + pad + "x\n[Restaurants]\nItems=old\n", true},
        {"next header padded", "[Restaurants]\nItems=old\n[" + pad + "After]\nk=v\n", true},
        {"name too long for any section", "[Restaurants" + pad + "x]\nItems=old\n", false},
    };
    TempDir dir;
    for (const auto& [name, text, found] : files) {
        SCOPED_TRACE(name);
        dir.Write("list.ini", text);
        ASSERT_TRUE(ini::WriteSection("Restaurants", "Items=new\0", dir.File("list.ini").c_str()));
        EXPECT_EQ(ReadSection(dir.File("list.ini"), 20480).block, BlockOf({"Items=new"}));
        std::string after = dir.Read("list.ini");
        // Works both ways: the old entry must be gone if its section was the one found, and must
        // still be there if a new section was added beside it.
        EXPECT_EQ(after.find("Items=old") == std::string::npos, found);
        EXPECT_EQ(after.find("k=v") != std::string::npos, text.find("k=v") != std::string::npos);
    }
}

// ---- List files in UTF-16, as Windows editors save "Unicode" text ----

// The names of the UTF-16 file below as the program holds them, on both systems: in UTF-8, so
// that letters outside any 8-bit code page survive a save.
const std::string kCafe = "Caf\xC3\xA9";
// The literal is split before "d" because d is a hex digit and would be read as part of \xB3. The
// last name begins with U+1F355, four bytes here but a surrogate pair in UTF-16, so the conversion
// has to join two units.
const std::string kReadNames = "Items=Caf\xC3\xA9 Roma,\xC5\x81\xC3\xB3" "d\xC5\xBA Bar,\xF0\x9F\x8D\x95 Slice";

TEST(IniUtf16, ReadsAndWritesTheSectionInTheFilesEncoding) {
    TempDir dir;
    const std::string path = dir.File("list.ini");
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big endian" : "little endian");
        dir.Write("list.ini", Utf16FileBytes(u"[Other]\r\nk=v\r\n[Restaurants]\r\nItems=Caf\u00e9 Roma,\u0141\u00f3d\u017a Bar,"
                                        u"\U0001F355 Slice\r\n[After]\r\nz=1\r\n", bigEndian));
        EXPECT_EQ(ReadSection(path, 20480).block, BlockOf({kReadNames}));
        const std::string block = BlockOf({"Items=" + kCafe + " Roma,Wok"}) + std::string(1, '\0');
        ASSERT_TRUE(ini::WriteSection("Restaurants", block.c_str(), path.c_str()));
        EXPECT_EQ(dir.Read("list.ini"), Utf16FileBytes(u"[Other]\r\nk=v\r\n[Restaurants]\r\nItems=Caf\u00e9 Roma,Wok\r\n"
                                                  u"[After]\r\nz=1\r\n", bigEndian));
        // A file without the section: the new one is appended in UTF-16 too.
        dir.Write("list.ini", Utf16FileBytes(u"[Other]\nk=v", bigEndian));
        // The old text has no final newline, so one is added before the header, in the file's own
        // "\n" and its byte order.
        ASSERT_TRUE(ini::WriteSection("Restaurants", "Items=a\0", path.c_str()));
        EXPECT_EQ(dir.Read("list.ini"), Utf16FileBytes(u"[Other]\nk=v\n[Restaurants]\nItems=a\n", bigEndian));
        EXPECT_EQ(ReadSection(path, 20480).block, BlockOf({"Items=a"}));
    }
}

// A second U+FEFF after the mark is text, as Windows reads it: the line it starts is no header,
// for the reader and the writer alike, so that what a save writes is what the next read finds.
TEST(IniUtf16, ASecondMarkIsTextToTheReaderAndTheWriter) {
    TempDir dir;
    const std::string path = dir.File("list.ini");
    dir.Write("list.ini", Utf16FileBytes(u"\uFEFF[Restaurants]\r\nItems=old\r\n", false));
    EXPECT_EQ(ReadSection(path, 20480).block, BlockOf({}));
    // With no header found, the save adds a section at the end and the old lines stay as text
    // before it. If the writer took the first line for a header, it would replace those lines
    // under a header the reader cannot see.
    ASSERT_TRUE(ini::WriteSection("Restaurants", "Items=new\0", path.c_str()));
    EXPECT_EQ(ReadSection(path, 20480).block, BlockOf({"Items=new"}));
}

// A stray last byte is no UTF-16 unit: it stays last, after the section written.
TEST(IniUtf16, AStrayOddLastByteStaysLast) {
    TempDir dir;
    // One text has the section and one does not, so both replacing and appending are tried ahead
    // of the stray byte.
    for (const char* before : {"[Restaurants]\nItems=a\n", "[Other]\nk=v\n"}) {
        SCOPED_TRACE(before);
        // Widens each char to one UTF-16 unit, which is right only because both texts are plain
        // ASCII.
        std::u16string text(before, before + std::char_traits<char>::length(before));
        dir.Write("list.ini", Utf16FileBytes(text, false) + "x");
        ASSERT_TRUE(ini::WriteSection("Restaurants", "Items=b\0", dir.File("list.ini").c_str()));
        std::u16string after = text.find(u"[Restaurants]") == 0 ? u"[Restaurants]\nItems=b\n" : text + u"[Restaurants]\nItems=b\n";
        EXPECT_EQ(dir.Read("list.ini"), Utf16FileBytes(after, false) + "x");
        EXPECT_EQ(ReadSection(dir.File("list.ini"), 20480).block, BlockOf({"Items=b"}));
    }
}
}  // namespace
