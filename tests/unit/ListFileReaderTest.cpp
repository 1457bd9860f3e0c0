// The list file's reader on section blocks as the profile function leaves them: which names
// a block gives, in which order.
#include "ListFileReader.h"

#include "LiteralBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Names = std::vector<std::string>;

struct BlockCase {
    const char* name;
    std::string block;  // without the block's final NUL, which Read adds
    DWORD count;        // the profile function's result for it
    Names names;
};
void PrintTo(const BlockCase& row, std::ostream* out) { *out << row.name; }

Names Read(std::string block, DWORD count) {
    block.push_back('\0');
    Names names;
    ReadRestaurantNames(block.c_str(), count, [&names](const CString& name) { names.push_back(name.Bytes()); });
    return names;
}

class ReadingABlock : public testing::TestWithParam<BlockCase> {};

TEST_P(ReadingABlock, GivesTheNamesInOrder) { EXPECT_EQ(Read(GetParam().block, GetParam().count), GetParam().names); }

const BlockCase kBlockCases[] = {
    {"NothingRead", Bytes("\0"), 0, {}},
    {"BareItems", Bytes("Items=\0"), 7, {}},
    {"ACountOfSevenIsEmptyWhateverTheBlockHolds", Bytes("Items=a\0"), 7, {}},
    {"ACountOfEightIsRead", Bytes("Items=a\0"), 8, {"a"}},
    {"FileOrderNotSorted", Bytes("Items=c,a,b\0"), 12, {"c", "a", "b"}},
    {"EveryFieldANameEmptyOnesToo", Bytes("Items=,a,,b,\0"), 13, {"", "a", "", "b", ""}},
    {"NothingTrimmed", Bytes("Items= a , b \0"), 14, {" a ", " b "}},
    {"BareItemsThenAnotherLine", Bytes("Items=\0More=x\0"), 14, {""}},
    {"TheKeyIsNeverCompared", Bytes("Names=a,b\0"), 10, {"a", "b"}},
    {"OnlyTheFirstLineIsRead", Bytes("Other=1\0Items=a,b\0"), 18, {"1"}},
    {"AShortFirstLineMovesTheValueIntoTheNextOne", Bytes("ab\0cdefgh,i\0"), 12, {"fgh", "i"}},
    {"HighBytesKept", Bytes("Items=\xC3\xA9t\xC3\xA9,\x80\xFF\x01\0"), 16, {"\xC3\xA9t\xC3\xA9", "\x80\xFF\x01"}},
};
INSTANTIATE_TEST_SUITE_P(Cases, ReadingABlock, testing::ValuesIn(kBlockCases),
                         [](const testing::TestParamInfo<BlockCase>& info) { return info.param.name; });

TEST(ReadingACutBlock, GivesTheNamesUpToTheCut) {
    // As the profile function leaves a section longer than the block: cut, two NULs, 20,478.
    std::string block = "Items=" + std::string(300, 'n') + ",";
    while (block.size() < 20478)
        block += "xyz,";
    block.resize(20478);
    Names names = Read(block + '\0', 20478);
    ASSERT_GT(names.size(), 2u);
    EXPECT_EQ(names.front(), std::string(300, 'n'));  // reading sets no limit on a name's length
    std::size_t bytes = names.size() - 1;             // the commas
    for (const std::string& name : names)
        bytes += name.size();
    EXPECT_EQ(bytes, 20478u - 6);
}
}  // namespace
