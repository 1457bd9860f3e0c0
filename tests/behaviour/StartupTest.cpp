// Start-up as the framework runs it: the list file follows the executable's name and the current
// directory, the main window opens with that file's names, and the run ends with the window.
#include "DialogSession.h"

namespace {

struct StartupCase {
    const char* modulePath;  // as the platform reports the executable
    const char* listFile;    // the list file it uses, in the current directory
};

class StartupTest : public DialogSession, public testing::WithParamInterface<StartupCase> {
protected:
    void TearDown() override { theApp.InitNamesFromModulePath(kTestModulePath); }
};

TEST_P(StartupTest, TheListFileIsNamedAfterTheExecutableInTheCurrentDirectory) {
    const StartupCase& row = GetParam();
    kernel.modulePath = row.modulePath;
    dir.Write(row.listFile, "[Restaurants]\nItems=Noodle Bar,Deli\n");
    dir.Write("Other.ini", "[Restaurants]\nItems=Wrong\n");
    std::vector<std::string> shown;
    bool scriptRan = false;
    Driver::Get().WhenDialogOpens([&](Driver& driver) {
        scriptRan = true;
        shown = driver.ListEntries(IDC_RESTAURANT_LIST);
        EXPECT_EQ(driver.WindowTitle(), "Tablespin");
        driver.PressKey(KeyEscape);
        EXPECT_FALSE(MainDialogOpen(driver));
    });
    AfxWinMain();
    EXPECT_TRUE(scriptRan);
    EXPECT_EQ(shown, (std::vector<std::string>{"Noodle Bar", "Deli"}));
    EXPECT_EQ(std::string(g_strIniPath), dir.File(row.listFile));
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(dir.Read(row.listFile), "[Restaurants]\nItems=Noodle Bar,Deli\n");
    EXPECT_TRUE(boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Names, StartupTest,
                         testing::Values(StartupCase{"/opt/lunch/Picker", "Picker.ini"},
                                         StartupCase{"/opt/lunch/My.Picker.exe", "My.Picker.ini"},
                                         StartupCase{"/OPT/LUNCH/PICKER.EXE", "PICKER.ini"}));

class StartupWithoutListTest : public DialogSession {
protected:
    void TearDown() override { theApp.InitNamesFromModulePath(kTestModulePath); }
};

// Another name for the same executable starts with an empty list, and a change saved there
// creates that name's own file.
TEST_F(StartupWithoutListTest, AnotherExecutableNameStartsEmptyAndSavesToItsOwnFile) {
    kernel.modulePath = "/opt/lunch/Other.exe";
    dir.Write("Picker.ini", "[Restaurants]\nItems=Noodle Bar\n");
    Driver::Get().WhenDialogOpens([&](Driver& driver) {
        EXPECT_TRUE(driver.ListEntries(IDC_RESTAURANT_LIST).empty());
        AddName(driver, "Deli");
        boxes.AnswerNext(IDYES);
        driver.ClickCloseBox();
    });
    AfxWinMain();
    EXPECT_NE(dir.Read("Other.ini").find("Items=Deli"), std::string::npos);
    EXPECT_EQ(dir.Read("Picker.ini"), "[Restaurants]\nItems=Noodle Bar\n");
}

}  // namespace
