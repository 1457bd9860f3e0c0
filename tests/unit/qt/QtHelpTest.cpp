// Where the Linux program finds its help page, and the URL it hands the desktop's opener.
#include "QtHelp.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// An installed tree, prefix/bin/tablespin with prefix/share/tablespin/help.html, beside which a
// build tree's help.html may also lie.
class QtHelpPageTest : public ::testing::Test {
protected:
    // Must stay the first member: members are initialised in declaration order, and each path
    // below is built from this folder.
    TempDir dir;
    const fs::path bin = dir.Path() / "bin";
    // No test creates this file; only its path is passed on, and the pages are expected relative
    // to its folder.
    const fs::path helpFile = bin / "tablespin.HLP";
    const fs::path installed = dir.Path() / "share" / "tablespin" / "help.html";
    const fs::path besideProgram = bin / "help.html";

    void SetUp() override { fs::create_directories(bin); }
    static void Make(const fs::path& page) {
        // An ofstream creates no folders and fails silently without them, so the page would be
        // missing.
        fs::create_directories(page.parent_path());
        std::ofstream(page) << "<html></html>";
    }
};

TEST_F(QtHelpPageTest, InstalledPageComesFirstThenTheOneBesideTheProgram) {
    EXPECT_TRUE(QtHelp::FindPage(helpFile).empty()) << "no page at all";
    // Made before the installed page, so that both exist at the last check and it proves
    // precedence.
    Make(besideProgram);
    EXPECT_EQ(QtHelp::FindPage(helpFile), besideProgram);
    Make(installed);
    EXPECT_EQ(QtHelp::FindPage(helpFile), installed);
}

TEST_F(QtHelpPageTest, AFolderOfThePagesNameIsNoPage) {
    // The last path component, help.html, becomes a folder too, so a bare existence check would
    // wrongly accept it.
    fs::create_directories(installed);
    fs::create_directories(besideProgram);
    EXPECT_TRUE(QtHelp::FindPage(helpFile).empty());
}

TEST_F(QtHelpPageTest, NoPageOpensNothing) {
    EXPECT_EQ(QtHelp::Open(helpFile.c_str(), HELP_CONTEXT, HID_BASE_RESOURCE + 102), FALSE);
    EXPECT_EQ(QtHelp::Open(nullptr, HELP_CONTEXT, HID_BASE_RESOURCE + 102), FALSE);
}

TEST(QtHelpUrlTest, ContextIsTheFragmentAndThePathIsEscaped) {
    // The fragment is the data in hex: 102 is 0x66, giving 0x20066. In the path, "#" must become
    // %23, or it would start the fragment itself, and "%" becomes %25. A command other than
    // HELP_CONTEXT, as in the last row, adds no fragment.
    struct Case {
        const char* page;
        UINT command;
        ULONG_PTR data;
        const char* url;
    } cases[] = {
        {"/usr/share/tablespin/help.html", HELP_CONTEXT, HID_BASE_RESOURCE + 102,
         "file:///usr/share/tablespin/help.html#0x20066"},
        {"/usr/share/tablespin/help.html", HELP_CONTEXT, HID_BASE_RESOURCE + 100,
         "file:///usr/share/tablespin/help.html#0x20064"},
        {"/home/a b/Caf\xc3\xa9 #1/50%/help.html", HELP_CONTEXT, HID_BASE_RESOURCE + 102,
         "file:///home/a%20b/Caf%C3%A9%20%231/50%25/help.html#0x20066"},
        {"/usr/share/tablespin/help.html", 0x000B /* HELP_FINDER */, 0, "file:///usr/share/tablespin/help.html"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtHelp::PageUrl(c.page, c.command, c.data).toEncoded().toStdString(), c.url) << c.page;
}

}  // namespace
