// Saving the list file where it lies, as a user who is not root: read-only directories, shared
// and linked files, other owners, attributes, a full disk. Each save either keeps the file what
// it was with the new list in it, or shows why not and leaves the file as it was.
#include "RestaurantList.h"

#include "Globals.h"
#include "OwnListBox.h"
#include "RecordingMessageBoxes.h"
#include "TempDir.h"
#include "IniSection.h"
#include "TestSeams.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The full-disk rows take this text's size as their limit while kSituations is being initialized,
// so this constant must stay defined above that table.
const std::string kOldFile = "[Restaurants]\nItems=Deli,Pizza\n";
const std::string kNewFile = "[Restaurants]\nItems=Deli,Pizza,Wok\n";  // after adding "Wok"

struct User {
    uid_t uid;
    gid_t gid;
};

// The two ids are copied out at once because getpwnam returns storage that a later lookup may
// overwrite. Without such an entry, 65534 serves for both.
User Nobody() {
    const passwd* entry = getpwnam("nobody");
    return entry ? User{entry->pw_uid, entry->pw_gid} : User{65534, 65534};
}

// This thread (and, through the C library, the whole process) acts as another user until the
// end of the scope: its effective user, group and supplementary groups are that user's alone.
class ActingAs {
public:
    // Called with size 0, getgroups only returns how many groups there are. That sizes the vector
    // which the second call fills.
    explicit ActingAs(User user) : m_groups(static_cast<std::size_t>(getgroups(0, nullptr))) {
        getgroups(static_cast<int>(m_groups.size()), m_groups.data());
        // The user id goes last: once the effective user is no longer root, the process may not
        // change its groups.
        EXPECT_EQ(setgroups(1, &user.gid), 0);
        EXPECT_EQ(setegid(user.gid), 0);
        EXPECT_EQ(seteuid(user.uid), 0);
    }
    ~ActingAs() {
        // Root comes back first, which works because seteuid left the real and saved user ids
        // alone. Only then may the group and the supplementary groups be restored.
        EXPECT_EQ(seteuid(0), 0);
        EXPECT_EQ(setegid(0), 0);
        EXPECT_EQ(setgroups(m_groups.size(), m_groups.data()), 0);
    }

private:
    std::vector<gid_t> m_groups;
};

// Files may not grow past limit bytes while this lives: a full disk, as a process sees one.
class FileSizeLimit {
public:
    // Without a limit the object does nothing, in the destructor too, so a caller can declare one
    // in every case.
    explicit FileSizeLimit(std::optional<rlim_t> limit) : m_active(limit.has_value()) {
        if (!m_active)
            return;
        getrlimit(RLIMIT_FSIZE, &m_old);
        // By default SIGXFSZ ends the process. When it is ignored, a write past the limit fails
        // with EFBIG instead, which is the "File too large" the rows expect.
        m_oldHandler = signal(SIGXFSZ, SIG_IGN);
        // Just the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again even while the process acts as a user without root's rights.
        rlimit small{*limit, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        if (!m_active)
            return;
        setrlimit(RLIMIT_FSIZE, &m_old);
        signal(SIGXFSZ, m_oldHandler);
    }

private:
    bool m_active;
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// A file's bytes; "" for what is no regular file (or no file at all).
std::string Contents(const fs::path& path) {
    std::error_code error;  // a link loop is no file
    if (!fs::is_regular_file(path, error))
        return "";
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Needs root, for the chown. The temporary stream closes at the end of its statement, so the bytes
// are in the file before owner and mode change. The explicit chmod makes the mode independent of
// the umask. A failed ASSERT leaves this helper but not the test that called it.
void MakeFile(const fs::path& path, const std::string& bytes, uid_t uid, gid_t gid, mode_t mode) {
    std::ofstream(path, std::ios::binary) << bytes;
    ASSERT_EQ(chown(path.c_str(), uid, gid), 0);
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
}

// Missing parents are created too, but just the last directory gets the owner and mode. Rows that
// make dir/shared therefore chown dir themselves. The group is root's.
void MakeDirectory(const fs::path& path, uid_t uid, mode_t mode) {
    fs::create_directories(path);
    ASSERT_EQ(chown(path.c_str(), uid, 0), 0);
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
}

// Every extended attribute of a file, by name.
std::map<std::string, std::string> AttributesOf(const fs::path& path) {
    std::map<std::string, std::string> attributes;
    std::vector<char> names(65536);
    ssize_t size = listxattr(path.c_str(), names.data(), names.size());
    // listxattr fills the buffer with names that each end in a NUL, so the step is the name's
    // length plus one: 12 for "user.origin". A failed call gives -1, and the loop does not start.
    for (const char* name = names.data(); size > 0 && name < names.data() + size; name += std::string(name).size() + 1) {
        std::vector<char> value(65536);
        ssize_t length = getxattr(path.c_str(), name, value.data(), value.size());
        attributes[name] = std::string(value.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
    }
    return attributes;
}

// A second user, who owns nothing here: the one a folder's default ACL lets in.
constexpr std::uint32_t kSecondUser = 4242;

// A POSIX ACL in the kernel's form (access or default): the owner, group and others of mode
// 0660, and read and write for the named user.
std::string AclGivingReadWrite(std::uint32_t user = 0) {
    // Two 16-bit fields and a 32-bit one leave no padding, so the array can be appended as raw
    // bytes: 4 for the version and 5 times 8 for the entries, 44 in all.
    struct Entry {
        std::uint16_t tag, perm;
        std::uint32_t id;
    };
    // In order: owner, named user, owning group, mask, others. Just the named user carries an id;
    // the rest hold ~0u. The mask of 6 is what the mode's group bits show, hence 0660.
    const Entry entries[] = {{0x01, 6, ~0u}, {0x02, 6, user}, {0x04, 6, ~0u}, {0x10, 6, ~0u}, {0x20, 0, ~0u}};
    std::string acl("\x02\0\0\0", 4);  // version 2
    acl.append(reinterpret_cast<const char*>(entries), sizeof entries);
    return acl;
}

// The list file as the save leaves it.
struct FileAfterwards {
    // Compared only if something was there before the save. For a list file that is new, the value
    // has no effect.
    bool inPlace;        // the same file (inode) holds the list afterwards, else a new one
    bool ownedByNobody;  // else by root
    mode_t mode;
    nlink_t links;
};

struct Expected {
    bool saved;
    // Must not be null in a row that expects no file afterwards, because the test then searches
    // the box's text for it without a check.
    const char* reason;  // in the "List Not Saved" box; nullptr: no box
    std::optional<FileAfterwards> file;  // nullopt: no list file afterwards
};

// One row of the table. The test calls make as root before the directory exists, then loads and
// saves as the other user and compares the result with expected.
struct Situation {
    const char* name;
    // Makes the list's directory `dir` (the list file is dir/tablespin.ini) as root.
    std::function<void(const fs::path& dir, User user)> make;
    Expected expected;
    // Differs from the default where tablespin.ini is a link: the program is still given the link,
    // while contents, owner and mode are checked on the file it leads to.
    const char* listFile = "tablespin.ini";  // the file that holds the list, from dir
    std::optional<rlim_t> fileSizeLimit = std::nullopt;
};
void PrintTo(const Situation& row, std::ostream* out) { *out << row.name; }

class SavingAsAUser : public testing::TestWithParam<Situation> {
protected:
    void SetUp() override {
        if (geteuid() != 0)
            GTEST_SKIP() << "acting as another user needs root";
        // Fixes what a newly created list file gets: 0666 less 022 is the 0644 that the rows
        // without a file expect.
        umask(022);
        // The other user has to pass through this directory to reach the list's folder.
        ASSERT_EQ(chmod(m_dir.Path().c_str(), 0755), 0);
    }
    void TearDown() override { g_strIniPath = ""; }

    // Loads the list as the user, adds "Wok" and saves: the result of the save.
    BOOL LoadAddAndSave(User user, std::optional<rlim_t> limit) {
        // Declared first and so destroyed last: load, save and the lifting of the size limit all
        // happen as the user.
        ActingAs acting(user);
        CWnd owner;
        OwnListBox list;
        CLoadedList loaded = LoadRestaurantList(*list);
        (*list).AddString("Wok");
        // Set after the load, so the limit bears on the save alone.
        FileSizeLimit full(limit);
        return SaveRestaurantList(&owner, *list, loaded);
    }

    TempDir m_dir;
    RecordingMessageBoxes m_boxes;
};

// The widest mode bits that a hidden (temporary) file in the list's folder had while the new
// list was being written into it.
fs::path g_watched;
// The hook is a plain function that receives just a point's name, so the folder to watch and the
// result pass through globals. The test resets both before each save.
mode_t g_widestTemporaryMode = 0;
void NoteTemporaryModes(const char* point) {
    if (std::string(point) != "partial")
        return;
    for (const fs::directory_entry& entry : fs::directory_iterator(g_watched)) {
        struct stat status {};
        // Modes are OR-ed together, so one moment of wide access is enough to show: 0600 and then
        // 0640 leave 0640. If no hidden file is seen, as when the file is written in place, the
        // value stays 0 and the check on it passes.
        if (entry.path().filename().string()[0] == '.' && lstat(entry.path().c_str(), &status) == 0)
            g_widestTemporaryMode |= status.st_mode & 07777;
    }
}

// Records the file's bytes, inode and attributes as root, runs the save as the user with the hook
// set, then compares as root again. Rows that end without a list file stop early, after the check
// of the message box.
TEST_P(SavingAsAUser, SavesTheListOrSaysWhyAndKeepsTheFileWhatItWas) {
    const Situation& row = GetParam();
    const Expected& expected = row.expected;
    const User nobody = Nobody();
    const fs::path dir = m_dir.Path() / "list";
    row.make(dir, nobody);
    const fs::path listFile = dir / row.listFile;
    const std::string before = Contents(listFile);
    // Zeroed, so that st_ino stays 0 when stat fails; the inode comparison further down relies on
    // that. stat follows links, so it describes the target.
    struct stat was {};
    stat(listFile.c_str(), &was);
    std::error_code noFile;
    const auto attributesBefore = fs::is_regular_file(listFile, noFile) ? AttributesOf(listFile) : std::map<std::string, std::string>{};
    g_strIniPath = (dir / "tablespin.ini").c_str();
    const bool wasALink = fs::is_symlink(dir / "tablespin.ini");
    // The folder of the real file, not of the link, since that is where a temporary file to
    // replace it is looked for.
    g_watched = listFile.parent_path();
    g_widestTemporaryMode = 0;
    // Listing a folder that does not exist would throw from inside the save, so the row with the
    // missing folder runs without the hook.
    ini::SetWritePointHook(fs::is_directory(g_watched) ? NoteTemporaryModes : nullptr);

    EXPECT_EQ(LoadAddAndSave(nobody, row.fileSizeLimit) != FALSE, expected.saved);
    // Taken out before the checks, since a failed ASSERT or the early return would otherwise leave
    // it set for the next test.
    ini::SetWritePointHook(nullptr);

    EXPECT_EQ(g_widestTemporaryMode & 077, 0u) << "a temporary file others could open, mode " << std::oct
                                               << g_widestTemporaryMode;
    EXPECT_EQ(fs::is_symlink(dir / "tablespin.ini"), wasALink) << "a link no longer, or a link now";

    // Three outcomes: a refused save leaves the old bytes, a save over the old list adds Wok at
    // its end, and a save where no file was writes a list of Wok alone.
    EXPECT_EQ(Contents(listFile), expected.saved ? (before.empty() ? "[Restaurants]\nItems=Wok\n" : kNewFile) : before);
    struct stat now {};
    const bool fileAfterwards = stat(listFile.c_str(), &now) == 0;
    // Has to be an ASSERT: the code below dereferences expected.file.
    ASSERT_EQ(fileAfterwards, expected.file.has_value()) << (fileAfterwards ? "a list file" : "no list file");
    if (!fileAfterwards) {
        EXPECT_FALSE(expected.saved) << "no list file";
        EXPECT_TRUE(m_boxes.shown.size() == 1u && m_boxes.shown[0].text.find(expected.reason) != std::string::npos);
        return;
    }
    const FileAfterwards& file = *expected.file;
    EXPECT_EQ(now.st_uid, file.ownedByNobody ? nobody.uid : 0u);
    // Holds for root's file as well, because that row gives it the user's group.
    EXPECT_EQ(now.st_gid, nobody.gid);
    EXPECT_EQ(now.st_mode & 07777, file.mode);
    EXPECT_EQ(now.st_nlink, file.links);
    if (was.st_ino != 0) {
        EXPECT_EQ(now.st_ino == was.st_ino, file.inPlace) << (file.inPlace ? "replaced" : "overwritten in place");
    }
    // Catches both directions: attributes lost when the file is replaced, and an ACL newly
    // inherited from the folder.
    EXPECT_EQ(AttributesOf(listFile), attributesBefore);
    if (expected.reason) {
        ASSERT_EQ(m_boxes.shown.size(), 1u);
        EXPECT_EQ(m_boxes.shown[0].caption, "List Not Saved");
        // The box names the path the program was given, also where the trouble lies elsewhere.
        EXPECT_NE(m_boxes.shown[0].text.find((dir / "tablespin.ini").string() + ": " + expected.reason + "."),
                  std::string::npos)
            << m_boxes.shown[0].text;
    } else {
        EXPECT_TRUE(m_boxes.shown.empty());
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
}

// The values in FileAfterwards are in place, owned by the user, mode and link count. The rows
// expect a new file where the user owns the old one, it has one link and its folder is writable,
// and the same inode where replacing would be impossible or would change the owner or split hard
// links.
const Situation kSituations[] = {
    {"AWritableFileInAReadOnlyDirectory",
     [](const fs::path& dir, User user) {
         // Root owns the folder, so the user cannot create a file beside the list; writing into
         // the existing one is the way left.
         MakeDirectory(dir, 0, 0755);
         MakeFile(dir / "tablespin.ini", kOldFile, user.uid, user.gid, 0664);
     },
     {true, nullptr, FileAfterwards{true, true, 0664, 1}}},
    {"AReadOnlyFile",
     [](const fs::path& dir, User user) {
         MakeDirectory(dir, user.uid, 0755);
         // The folder would allow a replacement, so this row shows that the file's own missing
         // write permission is respected.
         MakeFile(dir / "tablespin.ini", kOldFile, user.uid, user.gid, 0444);
     },
     {false, "Permission denied", FileAfterwards{true, true, 0444, 1}}},
    {"AHardLinkedFile",
     [](const fs::path& dir, User user) {
         MakeDirectory(dir, user.uid, 0755);
         MakeFile(dir / "tablespin.ini", kOldFile, user.uid, user.gid, 0644);
         // A replacement would leave this second name on the old list. The same inode and a count
         // of 2 prove that both names still share one file.
         fs::create_hard_link(dir / "tablespin.ini", dir / "also-the-list.ini");
     },
     {true, nullptr, FileAfterwards{true, true, 0644, 2}}},
    {"ASymbolicLinkToAFileElsewhere",
     [](const fs::path& dir, User user) {
         MakeDirectory(dir / "shared", user.uid, 0755);
         ASSERT_EQ(chown(dir.c_str(), user.uid, 0), 0);
         MakeFile(dir / "shared" / "real.ini", kOldFile, user.uid, user.gid, 0640);
         // A relative target is resolved from the link's own folder, here to dir/shared/real.ini.
         fs::create_symlink("shared/real.ini", dir / "tablespin.ini");
     },
     {true, nullptr, FileAfterwards{false, true, 0640, 1}},
     "shared/real.ini"},
    {"AnotherUsersFileWithGroupWrite",
     [](const fs::path& dir, User user) {
         MakeDirectory(dir, user.uid, 0755);
         // The user may write through the group only. A new file would belong to the user, so root
         // as owner afterwards requires writing in place.
         MakeFile(dir / "tablespin.ini", kOldFile, 0, user.gid, 0664);
     },
     {true, nullptr, FileAfterwards{true, false, 0664, 1}}},
    {"AFileWithAttributesAndAnAcl",
     [](const fs::path& dir, User user) {
         MakeDirectory(dir, user.uid, 0755);
         MakeFile(dir / "tablespin.ini", kOldFile, user.uid, user.gid, 0660);
         const std::string acl = AclGivingReadWrite();
         ASSERT_EQ(setxattr((dir / "tablespin.ini").c_str(), "user.origin", "lunch club", 10, 0), 0);
         ASSERT_EQ(setxattr((dir / "tablespin.ini").c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0), 0);
     },
     {true, nullptr, FileAfterwards{false, true, 0660, 1}}},
    {"AFileWithoutAnAclInAFolderWhoseDefaultAclLetsAnotherUserWrite",
     [](const fs::path& dir, User user) {
         MakeDirectory(dir, user.uid, 0775);
         const std::string acl = AclGivingReadWrite(kSecondUser);
         // Set before the file is made, so that files created in this folder from now on inherit
         // the ACL, a temporary one included.
         ASSERT_EQ(setxattr(dir.c_str(), "system.posix_acl_default", acl.data(), acl.size(), 0), 0);
         MakeFile(dir / "tablespin.ini", kOldFile, user.uid, user.gid, 0660);
         // Drops the ACL the list file has just inherited. The save must then not let its
         // replacement pick it up again.
         ASSERT_EQ(removexattr((dir / "tablespin.ini").c_str(), "system.posix_acl_access"), 0);
     },
     {true, nullptr, FileAfterwards{false, true, 0660, 1}}},
    {"AFileWithAnAclInAFolderWhoseDefaultAclLetsAnotherUserWrite",
     [](const fs::path& dir, User user) {
         MakeDirectory(dir, user.uid, 0775);
         // The file's ACL names user 0 and the folder's names 4242, so an inherited ACL cannot
         // pass for the kept one.
         const std::string fileAcl = AclGivingReadWrite(0);
         const std::string folderAcl = AclGivingReadWrite(kSecondUser);
         ASSERT_EQ(setxattr(dir.c_str(), "system.posix_acl_default", folderAcl.data(), folderAcl.size(), 0), 0);
         MakeFile(dir / "tablespin.ini", kOldFile, user.uid, user.gid, 0660);
         ASSERT_EQ(setxattr((dir / "tablespin.ini").c_str(), "system.posix_acl_access", fileAcl.data(), fileAcl.size(), 0), 0);
     },
     {true, nullptr, FileAfterwards{false, true, 0660, 1}}},
    {"ADanglingSymbolicLink",
     [](const fs::path& dir, User user) {
         MakeDirectory(dir / "shared", user.uid, 0755);
         ASSERT_EQ(chown(dir.c_str(), user.uid, 0), 0);
         // The target is missing but its folder exists, so the save creates the target and the
         // link stays a link.
         fs::create_symlink("shared/real.ini", dir / "tablespin.ini");
     },
     {true, nullptr, FileAfterwards{false, true, 0644, 1}},
     "shared/real.ini"},
    {"ASymbolicLinkLoop",
     [](const fs::path& dir, User user) {
         MakeDirectory(dir, user.uid, 0755);
         fs::create_symlink("loop.ini", dir / "tablespin.ini");
         fs::create_symlink("tablespin.ini", dir / "loop.ini");
     },
     {false, "Too many levels of symbolic links", std::nullopt}},
    {"ASymbolicLinkIntoAMissingFolder",
     [](const fs::path& dir, User user) {
         MakeDirectory(dir, user.uid, 0755);
         fs::create_symlink("missing/real.ini", dir / "tablespin.ini");
     },
     {false, "No such file or directory", std::nullopt}},
    {"AFullDisk",
     [](const fs::path& dir, User user) {
         MakeDirectory(dir, user.uid, 0755);
         // The limit is this file's 31 bytes and the new text needs 35, so the write fails near
         // its end with the old list still expected whole.
         MakeFile(dir / "tablespin.ini", kOldFile, user.uid, user.gid, 0644);
     },
     {false, "File too large", FileAfterwards{true, true, 0644, 1}},
     "tablespin.ini",
     kOldFile.size()},
    {"AFullDiskAndAReadOnlyDirectory",
     [](const fs::path& dir, User user) {
         // No temporary file is possible here, so the failing write concerns the list file itself,
         // and its old bytes must still be there afterwards.
         MakeDirectory(dir, 0, 0755);
         MakeFile(dir / "tablespin.ini", kOldFile, user.uid, user.gid, 0644);
     },
     {false, "File too large", FileAfterwards{true, true, 0644, 1}},
     "tablespin.ini",
     kOldFile.size()},
    {"ThePathIsADirectory",
     [](const fs::path& dir, User user) {
         MakeDirectory(dir / "tablespin.ini", user.uid, 0755);
         // MakeDirectory leaves root's group, while the test expects the user's group on whatever
         // lies at the list's path.
         ASSERT_EQ(chown((dir / "tablespin.ini").c_str(), user.uid, user.gid), 0);
         ASSERT_EQ(chown(dir.c_str(), user.uid, 0), 0);
     },
     {false, "is not a regular file", FileAfterwards{true, true, 0755, 2}}},
    {"NoFileYetInAReadOnlyDirectory", [](const fs::path& dir, User) { MakeDirectory(dir, 0, 0755); },
     {false, "Permission denied", std::nullopt}},
    {"NoFileYetInTheUsersDirectory",
     [](const fs::path& dir, User user) { MakeDirectory(dir, user.uid, 0755); },
     {true, nullptr, FileAfterwards{false, true, 0644, 1}}},
};
// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Situations, SavingAsAUser, testing::ValuesIn(kSituations),
                         [](const testing::TestParamInfo<Situation>& info) { return info.param.name; });
}  // namespace
