// The names taken from the executable's path (application name, help file, default profile)
// and the list file's path that start-up builds from the current directory.
#include "fw/CWinApp.h"

#include "Globals.h"
#include "RecordingSystem.h"
#include "TablespinApp.h"
#include "fw/CDialog.h"
#include "BaseTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct PathCase {
    const char* modulePath;
    const char* appName;
    const char* helpPath;
};
void PrintTo(const PathCase& row, std::ostream* out) { *out << row.modulePath; }

class PathRule : public testing::TestWithParam<PathCase> {};

TEST_P(PathRule, NamesComeFromTheExecutablesFileName) {
    const PathCase& row = GetParam();
    EXPECT_EQ(AfxAppNameFromModulePath(row.modulePath), row.appName);
    EXPECT_EQ(AfxHelpPathFromModulePath(row.modulePath), row.helpPath);

    theApp.InitNamesFromModulePath(row.modulePath);
    EXPECT_STREQ(AfxGetAppName(), row.appName);
    EXPECT_STREQ(theApp.m_pszHelpFilePath, row.helpPath);
    EXPECT_EQ(std::string(theApp.m_pszProfileName), std::string(row.appName) + ".INI");
    theApp.InitNamesFromModulePath(kTestModulePath);
}

const PathCase kPathCases[] = {
    {"D:\\Tools\\Picker.exe", "Picker", "D:\\Tools\\Picker.HLP"},
    {"D:\\Tools\\Other.exe", "Other", "D:\\Tools\\Other.HLP"},
    {"C:\\APPS\\PICKER.EXE", "PICKER", "C:\\APPS\\PICKER.HLP"},
    {"D:\\Tools\\My.Picker.exe", "My.Picker", "D:\\Tools\\My.Picker.HLP"},
    {"C:\\My.Apps\\Picker.exe", "Picker", "C:\\My.Apps\\Picker.HLP"},
    {"C:\\My.Apps\\Picker", "Picker", "C:\\My.Apps\\Picker.HLP"},
    {"C:\\Picker.exe", "Picker", "C:\\Picker.HLP"},
    {"C:Picker.exe", "Picker", "C:Picker.HLP"},
    {"\\\\server\\share.d\\Tablespin.EXE", "Tablespin", "\\\\server\\share.d\\Tablespin.HLP"},
    {"C:/Program Files\\Lunch/Tablespin.exe", "Tablespin", "C:/Program Files\\Lunch/Tablespin.HLP"},
    {"/usr/bin/tablespin", "tablespin", "/usr/bin/tablespin.HLP"},
    {"/home/ann/.local/bin/tablespin", "tablespin", "/home/ann/.local/bin/tablespin.HLP"},
    {"/opt/lunch-1.0/bin/Tablespin", "Tablespin", "/opt/lunch-1.0/bin/Tablespin.HLP"},
    {"/opt/lunch/tablespin.bin", "tablespin", "/opt/lunch/tablespin.HLP"},
    {"tablespin", "tablespin", "tablespin.HLP"},
};
INSTANTIATE_TEST_SUITE_P(Cases, PathRule, testing::ValuesIn(kPathCases));

// Start-up with the main dialog closed as soon as it shows: what it leaves in g_strIniPath.
struct ListFileCase {
    const char* currentDirectory;
    const char* modulePath;
    const char* listFile;
};
void PrintTo(const ListFileCase& row, std::ostream* out) { *out << row.currentDirectory << " " << row.modulePath; }

class ListFilePath : public testing::TestWithParam<ListFileCase> {};

TEST_P(ListFilePath, IsTheCurrentDirectoryAndTheApplicationName) {
    const ListFileCase& row = GetParam();
    RecordingSystem services;
    services.currentDirectory = row.currentDirectory;
    theApp.InitNamesFromModulePath(row.modulePath);
    CDialog::SetShownHook([](CDialog* dialog) { dialog->EndDialog(IDCANCEL); });
    EXPECT_FALSE(theApp.InitInstance());
    CDialog::SetShownHook(nullptr);
    EXPECT_EQ(g_strIniPath.Bytes(), row.listFile);
    EXPECT_STREQ(theApp.m_pszProfileName, row.listFile);
    theApp.InitNamesFromModulePath(kTestModulePath);
    g_strIniPath = "";
}

// Current directories at the first buffer's edge (1023 bytes fit with their NUL, 1024 do not)
// and far past it, as a folder past MAX_PATH can be.
const std::string kLongestDirectory = "/" + std::string(1022, 'd');
const std::string kLongestListFile = kLongestDirectory + (kPathSeparator + std::string("tablespin.ini"));
const std::string kTooLongDirectory = "/" + std::string(1023, 'd');
const std::string kTooLongListFile = kTooLongDirectory + (kPathSeparator + std::string("tablespin.ini"));
const std::string kDeepDirectory = "/" + std::string(40000, 'd');
const std::string kDeepListFile = kDeepDirectory + (kPathSeparator + std::string("Picker.ini"));

#ifdef _WIN32
const ListFileCase kListFileCases[] = {
    {"D:\\Work", "D:\\Tools\\Picker.exe", "D:\\Work\\Picker.ini"},
    {"D:\\Work", "D:\\Tools\\Other.exe", "D:\\Work\\Other.ini"},
    {"D:\\Work", "C:\\APPS\\PICKER.EXE", "D:\\Work\\PICKER.ini"},
    {"D:\\Work", "D:\\Tools\\My.Picker.exe", "D:\\Work\\My.Picker.ini"},
    // The root of a drive comes with its own backslash, and keeps it.
    {"C:\\", "D:\\Tools\\Picker.exe", "C:\\\\Picker.ini"},
    // A current directory that cannot be read is named by ".".
    {"", "D:\\Tools\\Picker.exe", ".\\Picker.ini"},
    {kLongestDirectory.c_str(), "/usr/bin/tablespin", kLongestListFile.c_str()},
    {kTooLongDirectory.c_str(), "/usr/bin/tablespin", kTooLongListFile.c_str()},
    {kDeepDirectory.c_str(), "D:\\Tools\\Picker.exe", kDeepListFile.c_str()},
};
#else
const ListFileCase kListFileCases[] = {
    {"/home/ann/lunch", "/usr/bin/tablespin", "/home/ann/lunch/tablespin.ini"},
    {"/home/ann/lunch", "/usr/bin/Other", "/home/ann/lunch/Other.ini"},
    {"/home/ann/my.lunch", "/home/ann/.local/bin/tablespin", "/home/ann/my.lunch/tablespin.ini"},
    {"/srv", "/opt/My.Picker.bin", "/srv/My.Picker.ini"},
    // A Windows-style directory is used as it comes, with its drive root's backslash.
    {"C:\\", "/usr/bin/tablespin", "C:\\/tablespin.ini"},
    // The root directory also ends in the separator, which stays doubled.
    {"/", "/usr/bin/tablespin", "//tablespin.ini"},
    // A current directory that cannot be read is named by "." rather than left out, which
    // would put the list file in the root directory.
    {"", "/usr/bin/tablespin", "./tablespin.ini"},
    {kLongestDirectory.c_str(), "/usr/bin/tablespin", kLongestListFile.c_str()},
    {kTooLongDirectory.c_str(), "/usr/bin/tablespin", kTooLongListFile.c_str()},
    {kDeepDirectory.c_str(), "/opt/Picker", kDeepListFile.c_str()},
};
#endif
INSTANTIATE_TEST_SUITE_P(Cases, ListFilePath, testing::ValuesIn(kListFileCases));
}  // namespace
