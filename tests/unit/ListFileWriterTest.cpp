// The list file's writer: the section block a list of names gives, and where the block is full.
#include "ListFileWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
// The block's line and the NUL after it, as the profile function takes it (up to the empty line).
std::string LineOf(const CListFileWriter& writer) {
    std::string line = writer.Block();
    EXPECT_EQ(writer.Block()[line.size() + 1], '\0') << "the block ends in a second NUL";
    return line;
}

bool Append(CListFileWriter& writer, const std::string& name) {
    return writer.Append(name.c_str(), static_cast<int>(name.size()));
}

struct WriteCase {
    const char* name;
    std::vector<std::string> names;
    std::string line;
};
void PrintTo(const WriteCase& row, std::ostream* out) { *out << row.name; }

class WritingNames : public testing::TestWithParam<WriteCase> {};

TEST_P(WritingNames, JoinsThemByCommasAfterItems) {
    CListFileWriter writer;
    for (const std::string& name : GetParam().names)
        ASSERT_TRUE(Append(writer, name));
    EXPECT_EQ(LineOf(writer), GetParam().line);
}

const WriteCase kWriteCases[] = {
    {"NoNames", {}, "Items="},
    {"OneName", {"a"}, "Items=a"},
    {"InTheOrderGiven", {"Taco Town", "Burger Barn"}, "Items=Taco Town,Burger Barn"},
    {"EmptyNamesAreEmptyFields", {"", "a", ""}, "Items=,a,"},
    {"OnlyAnEmptyNameIsTheBareLine", {""}, "Items="},
    {"BytesAsTheyAre", {" b ", "x,y", "\xFF\x80;[z]"}, "Items= b ,x,y,\xFF\x80;[z]"},
};
INSTANTIATE_TEST_SUITE_P(Cases, WritingNames, testing::ValuesIn(kWriteCases),
                         [](const testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

TEST(WriterLimits, NamesOfAnyLengthGoInAsTheyCame) {
    CListFileWriter writer;
    const std::string longName(5000, 'L');
    ASSERT_TRUE(Append(writer, "a"));
    ASSERT_TRUE(Append(writer, longName));
    ASSERT_TRUE(Append(writer, "b"));
    EXPECT_EQ(LineOf(writer), "Items=a," + longName + ",b");
}

// Fills the line with names of 255 bytes up to `free` bytes short of the block's 20,478.
void FillUpTo(CListFileWriter& writer, int free) {
    int used = 6;
    while (20478 - used - free > 256) {
        Append(writer, std::string(255, 'n'));
        used += used == 6 ? 255 : 256;
    }
    int last = 20478 - used - free - 1;  // after its comma
    Append(writer, std::string(static_cast<std::size_t>(last), 'l'));
    EXPECT_EQ(LineOf(writer).size(), static_cast<std::size_t>(20478 - free));
}

TEST(WriterLimits, TheLineGrowsTo20478BytesAndNoFurther) {
    CListFileWriter full;
    FillUpTo(full, 2);
    EXPECT_TRUE(Append(full, "x"));  // the comma and one byte: exactly full
    EXPECT_EQ(LineOf(full).size(), 20478u);
    EXPECT_FALSE(Append(full, ""));  // even an empty name needs its comma

    CListFileWriter nearlyFull;
    FillUpTo(nearlyFull, 2);
    std::string before = LineOf(nearlyFull);
    EXPECT_FALSE(Append(nearlyFull, "xy"));
    EXPECT_EQ(LineOf(nearlyFull), before) << "a refused name leaves the block as it was";
}
}  // namespace
