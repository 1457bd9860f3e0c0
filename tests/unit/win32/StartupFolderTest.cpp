// Start-up with the Win32 binding's own system services, in folders named outside the ANSI code
// page and past MAX_PATH: the list file's path is the folder's UTF-8 name, and the list there
// is the one read.
#include "Globals.h"
#include "OwnListBox.h"
#include "TablespinApp.h"
#include "TempDir.h"
#include "fw/CDialog.h"
#include "RestaurantList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <windows.h>

namespace fs = std::filesystem;

namespace {
// u8string() gives char8_t text, which std::string does not accept directly, so the bytes are
// copied across.
std::string Utf8Of(const fs::path& path) {
    std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

struct Folder {
    const char* name;
    std::string path;  // UTF-8, below the test's own folder
};
void PrintTo(const Folder& row, std::ostream* out) { *out << row.name; }

class StartupFolder : public testing::TestWithParam<Folder> {
protected:
    // Windows does not remove a process's current directory, so the test steps out before m_dir is
    // destroyed, which happens after TearDown.
    void TearDown() override {
        ::SetCurrentDirectoryW(m_dir.Path().parent_path().c_str());
        g_strIniPath = "";
    }
    TempDir m_dir;
};

TEST_P(StartupFolder, ReadsTheListInTheFolderItStartsIn) {
    ASSERT_EQ(::GetACP(), 1252u);
    // Going through u8string makes the path read the bytes as UTF-8; a plain std::string would be
    // read in the ANSI code page.
    const fs::path folder = m_dir.Path() / fs::path(std::u8string(GetParam().path.begin(), GetParam().path.end()));
    fs::create_directories(folder);
    // A decoy: converting "Łodz" to Windows-1252 by best fit gives "Lodz", so a narrowed path
    // would read "Wrong" from here.
    fs::create_directories(m_dir.Path() / "Lodz");
    const std::string listName = std::string(AfxGetAppName()) + ".ini";
    std::ofstream(folder / listName, std::ios::binary) << "[Restaurants]\r\nItems=Pierogi,Caf\xC3\xA9\r\n";
    std::ofstream(m_dir.Path() / "Lodz" / listName, std::ios::binary) << "[Restaurants]\r\nItems=Wrong\r\n";
    ASSERT_TRUE(::SetCurrentDirectoryW(folder.c_str()));

    // Ends each dialog as it is shown, so that InitInstance does not wait for a user.
    CDialog::SetShownHook([](CDialog* dialog) { dialog->EndDialog(IDCANCEL); });
    theApp.InitInstance();
    CDialog::SetShownHook(nullptr);
    EXPECT_EQ(g_strIniPath.Bytes(), Utf8Of((folder / listName).make_preferred()));
    OwnListBox list;
    LoadRestaurantList(*list);
    EXPECT_EQ(list.Entries(), (Names{"Pierogi", "Caf\xC3\xA9"}));
}

// Three of these make 300 characters, past MAX_PATH's 260. It must stay above kFolders, whose
// initializer reads it.
const std::string kLongName(100, 'x');
// The d in the last row is written \x64 because a plain d would extend the hex escape before it.
const Folder kFolders[] = {
    {"Latin1", "Caf\xC3\xA9"},
    {"Cyrillic", "\xD0\x9E\xD0\xB1\xD0\xB5\xD0\xB4"},
    {"Japanese", "\xE6\x98\xBC\xE9\xA3\x9F"},
    {"PolishBesideLodz", "\xC5\x81odz"},
    {"PastMaxPath", "\xC5\x81\xC3\xB3\x64\xC5\xBA/" + kLongName + "/" + kLongName + "/" + kLongName},
};
INSTANTIATE_TEST_SUITE_P(Cases, StartupFolder, testing::ValuesIn(kFolders),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
