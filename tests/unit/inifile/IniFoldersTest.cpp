// The store in folders of any name and with lists of every kind of 8-bit text: each case saves
// a list and reads back the same names, byte for byte, in a folder named outside the ANSI code
// page or past MAX_PATH, replaced or written in place; and one folder's list is never another's.
#include "IniSection.h"
#include "JournalFolder.h"
#include "Recovery.h"
#include "SaveTransaction.h"
#include "Temporaries.h"
#include "os/OsFiles.h"
#include "TestSeams.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {
// Paths as the program holds them: UTF-8 in a std::string.
fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }
std::string Utf8Of(const fs::path& path) {
    std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string FolderIn(const TempDir& dir, const std::string& name) {
    fs::path folder = dir.Path() / PathOf(name);
    fs::create_directories(folder);
    return Utf8Of(folder);
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(PathOf(path), std::ios::binary);
    out << bytes;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(PathOf(path), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string ListPath(const std::string& folder) { return Utf8Of(PathOf(folder) / "Tablespin.ini"); }

// The section as the reader gives it, and what it found.
ini::SectionRead Read(const std::string& path, std::string& items) {
    char block[20480] = {};
    ini::SectionRead read = ini::GetSection("Restaurants", block, sizeof block, path);
    items = read.count > 0 ? std::string(block) : std::string();
    return read;
}

// A save as the program makes one: through the save transaction (lock, recovery, read, write).
ini::Status Save(const std::string& path, const std::string& items) {
    auto plan = [&items](const ini::SectionRead&, const char*) { return std::optional<std::string>(items + '\0'); };
    return ini::SaveSection({path, "Restaurants", 20480, {}}, plan);
}

os::Identity IdentityOf(const std::string& path) {
    os::FileInfo info;
    EXPECT_TRUE(os::InfoAt(path, os::Links::Follow, info)) << path;
    return info.id;
}

const std::string kLongName = std::string(100, 'x');

struct Folder {
    const char* name;
    std::string path;  // below the test's own folder, '/' between folders
};
void PrintTo(const Folder& row, std::ostream* out) { *out << row.name; }

const Folder kFolders[] = {
    {"Latin1", "Caf\xC3\xA9"},
    {"Cyrillic", "\xD0\x9E\xD0\xB1\xD0\xB5\xD0\xB4"},
    {"Japanese", "\xE6\x98\xBC\xE9\xA3\x9F"},
    {"Polish", "\xC5\x81\xC3\xB3\x64\xC5\xBA"},
    {"PastMaxPath", "\xC5\x81\xC3\xB3\x64\xC5\xBA/" + kLongName + "/" + kLongName + "/" + kLongName},
};

// A list as each program or an editor leaves it: the file's bytes, and its "Items=" line.
struct ListText {
    const char* name;
    std::string file;
    std::string items;
    ini::FileText text;
};
void PrintTo(const ListText& row, std::ostream* out) { *out << row.name; }

const std::string kUtf8Names = "Items=Caf\xC3\xA9 Zo\xC3\xAB,B\xC3\xA4\x63kerei M\xC3\xBCller,\xE6\x98\xBC\xE9\xA3\x9F";
// Windows-1252, its five bytes that name no character among them (each also a byte inside UTF-8).
const std::string kAnsiNames = "Items=Caf\xE9 Roma,\x81\x8D\x8F\x90\x9D,B\xE4\x63kerei";
const std::string kOtherSection = "[Other]\r\n" + std::string(1536 * 1024, 'k') + "=1\r\n";

const ListText kTexts[] = {
    {"Utf8WithMark", "\xEF\xBB\xBF[Restaurants]\r\n" + kUtf8Names + "\r\n", kUtf8Names, ini::FileText::Utf8Mark},
    {"Utf8WithoutMark", "[Restaurants]\n" + kUtf8Names + "\n", kUtf8Names, ini::FileText::NoMark},
    {"Windows1252", "[Restaurants]\r\n" + kAnsiNames + "\r\n", kAnsiNames, ini::FileText::NoMark},
    {"PastTheFirstMiB", "[Restaurants]\r\n" + kUtf8Names + "\r\n" + kOtherSection, kUtf8Names, ini::FileText::NoMark},
};

enum class Way { Replaced, InPlace };
void PrintTo(Way way, std::ostream* out) { *out << (way == Way::Replaced ? "Replaced" : "InPlace"); }

class IniFolders : public testing::TestWithParam<std::tuple<Folder, ListText, Way>> {
protected:
    void SetUp() override {
#ifdef _WIN32
        // Western Windows' code page, in which most of these folders have no name.
        ASSERT_EQ(::GetACP(), 1252u);
#endif
        ini::RefuseTemporaries(std::get<Way>(GetParam()) == Way::InPlace);
    }
    void TearDown() override { ini::RefuseTemporaries(false); }
};

TEST_P(IniFolders, SavesAndReadsBackTheSameNames) {
    const auto& [folder, list, way] = GetParam();
    TempDir dir;
    const std::string path = ListPath(FolderIn(dir, folder.path));
    if (folder.path.size() > 260) {
        ASSERT_GT(path.size(), 300u);
    }
    WriteFile(path, list.file);
    const os::Identity before = IdentityOf(path);

    std::string items;
    ini::SectionRead read = Read(path, items);
    EXPECT_EQ(read.outcome, ini::ReadOutcome::Found);
    EXPECT_EQ(read.text, list.text);
    EXPECT_EQ(items, list.items);

    const std::string saved = list.items + ",Neu";
    ini::Status status = Save(path, saved);
    ASSERT_TRUE(status) << status.Reason();
    EXPECT_EQ(Read(path, items).outcome, ini::ReadOutcome::Found);
    EXPECT_EQ(items, saved);
    std::string bytes = ReadFile(path);
    EXPECT_EQ(bytes.compare(0, 3, "\xEF\xBB\xBF") == 0, list.text == ini::FileText::Utf8Mark);
    EXPECT_EQ(bytes.size(), list.file.size() + 4);  // ",Neu": nothing else changed
    EXPECT_EQ(IdentityOf(path).SameNumberAs(before), way == Way::InPlace);
}

INSTANTIATE_TEST_SUITE_P(Cases, IniFolders,
                         testing::Combine(testing::ValuesIn(kFolders), testing::ValuesIn(kTexts),
                                          testing::Values(Way::Replaced, Way::InPlace)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name +
                                    (std::get<2>(info.param) == Way::Replaced ? "_Replaced" : "_InPlace");
                         });

// Łodz beside Lodz: a name the code page lacks is never taken for its look-alike.
TEST(IniFolderNames, ALookAlikeFolderKeepsItsOwnList) {
    TempDir dir;
    const std::string plain = ListPath(FolderIn(dir, "Lodz")), polish = ListPath(FolderIn(dir, "\xC5\x81odz"));
    const std::string plainFile = "[Restaurants]\r\nItems=Pierogi\r\n";
    WriteFile(plain, plainFile);
    std::string items;
    EXPECT_EQ(Read(polish, items).outcome, ini::ReadOutcome::Gone);
    EXPECT_TRUE(ini::RecoverBeforeLoad(polish));
    ASSERT_TRUE(Save(polish, "Items=Zapiekanka"));
    EXPECT_EQ(Read(polish, items).outcome, ini::ReadOutcome::Found);
    EXPECT_EQ(items, "Items=Zapiekanka");
    EXPECT_EQ(ReadFile(plain), plainFile);
}

// A list with a second name keeps both through a save, whichever way it is written.
TEST(IniFolderNames, AHardLinkedListStaysLinked) {
    TempDir dir;
    const std::string folder = FolderIn(dir, "\xD0\x9E\xD0\xB1\xD0\xB5\xD0\xB4");
    const std::string path = ListPath(folder), alias = Utf8Of(PathOf(folder) / "alias.ini");
    WriteFile(path, "[Restaurants]\r\nItems=a\r\n");
    fs::create_hard_link(PathOf(path), PathOf(alias));
    ASSERT_TRUE(Save(path, "Items=b"));
    EXPECT_EQ(ReadFile(alias), "[Restaurants]\r\nItems=b\r\n");
}

#ifdef _WIN32
// Rule 5. What a replacement that died half-way leaves beside the list (ReplaceFileW moves the old list
// to the backup name, then the new one in, then removes the backup), and the list the next
// start reads.
struct DeadSwap {
    const char* name;
    bool listThere;
    std::string expected;
};
void PrintTo(const DeadSwap& row, std::ostream* out) { *out << row.name; }

class IniDeadSwap : public testing::TestWithParam<DeadSwap> {};

TEST_P(IniDeadSwap, TheNextStartReadsTheWholeListAndLeavesNoBackup) {
    TempDir dir;
    const std::string folder = FolderIn(dir, "Caf\xC3\xA9");
    const std::string path = ListPath(folder), backup = Utf8Of(PathOf(folder) / ".Tablespin.ini.backup");
    WriteFile(backup, "[Restaurants]\r\nItems=old,list\r\n");
    if (GetParam().listThere)
        WriteFile(path, "[Restaurants]\r\nItems=new,list\r\n");
    EXPECT_TRUE(ini::RecoverBeforeLoad(path));
    std::string items;
    EXPECT_EQ(Read(path, items).outcome, ini::ReadOutcome::Found);
    EXPECT_EQ(items, GetParam().expected);
    EXPECT_FALSE(fs::exists(PathOf(backup)));
}

const DeadSwap kDeadSwaps[] = {
    {"BetweenItsMoves", false, "Items=old,list"},
    {"BeforeItRemovedTheBackup", true, "Items=new,list"},
};
INSTANTIATE_TEST_SUITE_P(Cases, IniDeadSwap, testing::ValuesIn(kDeadSwaps),
                         [](const auto& info) { return std::string(info.param.name); });

// A list that another program holds open for reading and writing but not for deletion (as some
// editors and sync tools do) cannot be replaced: the swap is denied, and it is saved in place.
TEST(IniSwapDenied, AListHeldOpenIsSavedInPlace) {
    TempDir dir;
    const std::string path = ListPath(FolderIn(dir, "\xD0\x9E\xD0\xB1\xD0\xB5\xD0\xB4"));
    WriteFile(path, "[Restaurants]\r\nItems=a\r\n");
    const os::Identity before = IdentityOf(path);
    HANDLE held = ::CreateFileW(PathOf(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ini::Status saved = Save(path, "Items=b");
    ::CloseHandle(held);
    ASSERT_TRUE(saved) << saved.Reason();
    EXPECT_EQ(ReadFile(path), "[Restaurants]\r\nItems=b\r\n");
    EXPECT_TRUE(IdentityOf(path).SameNumberAs(before));
}

DWORD AttributesOf(const std::string& path) { return ::GetFileAttributesW(PathOf(path).c_str()); }

// A leading dot hides nothing on Windows: the temporaries carry the hidden attribute, and the
// list they become carries the old list's attributes (a new one the system's usual).
TEST(IniHiddenFiles, TemporariesAreHiddenAndTheListIsAsItWas) {
    TempDir dir;
    const std::string path = ListPath(FolderIn(dir, "\xE6\x98\xBC\xE9\xA3\x9F"));
    ini::Result<ini::TempFile> made = ini::CreateTempBeside(path);
    ASSERT_TRUE(made);
    const std::string temporary = made.Value().name;
    made.Value().file.Close();
    EXPECT_NE(AttributesOf(temporary) & FILE_ATTRIBUTE_HIDDEN, 0u);
    ASSERT_TRUE(os::Remove(temporary));

    ASSERT_TRUE(Save(path, "Items=new"));
    EXPECT_EQ(AttributesOf(path) & FILE_ATTRIBUTE_HIDDEN, 0u);
    ::SetFileAttributesW(PathOf(path).c_str(), FILE_ATTRIBUTE_HIDDEN);
    ASSERT_TRUE(Save(path, "Items=hidden by its user"));
    EXPECT_NE(AttributesOf(path) & FILE_ATTRIBUTE_HIDDEN, 0u);
}
#endif

#ifndef _WIN32
// Rule 3. Which folder keeps the journals: the user's own where it is this user's and private,
// else the shared one, only when private; a folder that cannot be used is named in the reason
// (the list is not what is at fault), and nothing is made unless asked.
struct JournalFolderCase {
    const char* name;
    std::function<void(const fs::path& home, const fs::path& shared)> arrange;
    bool make;
    const char* chosen;  // "home", "shared", or nullptr: none, for the reason ("{shared}": its path)
    const char* reason;
    bool givesAway = false;  // a folder is given to another user, which only root may do
};
void PrintTo(const JournalFolderCase& row, std::ostream* out) { *out << row.name; }

void PrivateFolderAt(const fs::path& folder) {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
}

const JournalFolderCase kJournalFolders[] = {
    {"TheUsersOwnMadeWhenAsked", [](const fs::path& home, const fs::path&) { PrivateFolderAt(home); }, true, "home", nullptr},
    {"TheSharedOneWithoutAHome", [](const fs::path&, const fs::path&) {}, true, "shared", nullptr},
    {"TheSharedOneWhenTheHomeIsAnotherUsers",
     [](const fs::path& home, const fs::path&) {
         PrivateFolderAt(home);
         ASSERT_EQ(chown(home.c_str(), 65534, 65534), 0);
     },
     true, "shared", nullptr, true},
    {"TheSharedOneWhenOthersMayEnterTheUsersOwn",
     [](const fs::path& home, const fs::path&) {
         PrivateFolderAt(home / ".local/state/tablespin");
         fs::permissions(home / ".local/state/tablespin", fs::perms::others_exec, fs::perm_options::add);
     },
     true, "shared", nullptr},
    {"NoneWhenOthersMayEnterTheSharedOne",
     [](const fs::path&, const fs::path& shared) {
         PrivateFolderAt(shared);
         fs::permissions(shared, fs::perms::group_exec, fs::perm_options::add);
     },
     true, nullptr, "the folder for journals, {shared}, cannot be used: others may enter it"},
    {"NoneWhenTheSharedOneIsAnotherUsers",
     [](const fs::path&, const fs::path& shared) {
         PrivateFolderAt(shared);
         ASSERT_EQ(chown(shared.c_str(), 65534, 65534), 0);
     },
     true, nullptr, "the folder for journals, {shared}, cannot be used: it belongs to another user", true},
    {"NoneWhenTheSharedOneIsALinkToAPrivateFolder",
     [](const fs::path&, const fs::path& shared) {
         PrivateFolderAt(shared.parent_path() / "elsewhere");
         fs::create_directory_symlink(shared.parent_path() / "elsewhere", shared);
     },
     true, nullptr, "the folder for journals, {shared}, cannot be used: it is not a folder"},
    {"NothingMadeUnlessAsked", [](const fs::path& home, const fs::path&) { PrivateFolderAt(home); }, false, nullptr,
     "the folder for journals, {shared}, cannot be used: No such file or directory"},
};

class IniJournalFolder : public testing::TestWithParam<JournalFolderCase> {};

TEST_P(IniJournalFolder, IsTheUsersOwnElseTheSharedOneAndPrivate) {
    const JournalFolderCase& row = GetParam();
    if (row.givesAway && geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another user needs root";
    TempDir dir;
    os::JournalFolders candidates;
    candidates.userFolder = Utf8Of(dir.Path() / "home");
    candidates.userFolderWords = "home folder";
    candidates.underUserFolder = {".local", "state", "tablespin"};
    candidates.shared = Utf8Of(dir.Path() / "tmp" / "tablespin-1000");
    fs::create_directory(dir.Path() / "tmp");
    row.arrange(dir.Path() / "home", dir.Path() / "tmp" / "tablespin-1000");
    const std::string own = Utf8Of(dir.Path() / "home/.local/state/tablespin");
    ini::Result<std::string> folder = ini::ChooseJournalFolder(candidates, row.make);
    if (row.chosen == nullptr) {
        ASSERT_FALSE(folder);
        std::string reason = row.reason;
        reason.replace(reason.find("{shared}"), 8, candidates.shared);
        EXPECT_EQ(folder.Why().Reason(), reason);
        EXPECT_EQ(fs::exists(own), false) << "made without being asked, or chosen while unusable";
        return;
    }
    ASSERT_TRUE(folder) << folder.Why().Reason();
    EXPECT_EQ(folder.Value(), std::string(row.chosen) == "home" ? own : candidates.shared);
    EXPECT_EQ(fs::status(folder.Value()).permissions(), fs::perms::owner_all);
}
INSTANTIATE_TEST_SUITE_P(Places, IniJournalFolder, testing::ValuesIn(kJournalFolders),
                         [](const testing::TestParamInfo<JournalFolderCase>& info) { return std::string(info.param.name); });

// Where the system names no folder to share, a user without a folder of their own is told that.
TEST(IniJournalFolderAlone, WithoutTheUsersOwnNoneCanBeUsed) {
    os::JournalFolders candidates;
    candidates.userFolderWords = "local application data folder";
    candidates.underUserFolder = {"Tablespin", "Journals"};
    ini::Result<std::string> folder = ini::ChooseJournalFolder(candidates, true);
    ASSERT_FALSE(folder);
    EXPECT_EQ(folder.Why().Reason(), "the folder for journals cannot be used: this user has no local application data folder");
}
#endif
}  // namespace
