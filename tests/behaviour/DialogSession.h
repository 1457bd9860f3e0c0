// The setting of a behaviour test: a list file in a fresh directory, system services and message
// boxes that record what happens, and the main dialog run as the application runs it. Tests that
// watch more of the services give their own kind of RecordingSystem; tests of the binding's own
// message boxes keep the binding's.
#pragma once

#include "Driver.h"
#include "Globals.h"
#include "RecordingSystem.h"
#include "RecordingMessageBoxes.h"
#include "TablespinApp.h"
#include "TablespinDlg.h"
#include "TempDir.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Runs the main dialog as the application runs it, as its main window; script acts inside the
// dialog's modal loop.
inline INT_PTR RunMainWindow(const Driver::Script& script) {
    CTablespinDlg dlg;
    theApp.m_pMainWnd = &dlg;
    INT_PTR result = Driver::Get().RunModal(dlg, script);
    theApp.m_pMainWnd = nullptr;
    return result;
}

// In place of RecordingMessageBoxes: the binding's own boxes are shown.
struct BindingMessageBoxes {};

template <class Services = RecordingSystem, class Boxes = RecordingMessageBoxes>
class BasicDialogSession : public testing::Test {
protected:
    void SetUp() override {
        kernel.currentDirectory = dir.Path().string();
        g_strIniPath = ListPath().c_str();
    }

    std::string ListPath() const { return dir.File("tablespin.ini"); }
    // A list file holding the one line Items=items.
    void StoreList(const std::string& items) const { dir.Write("tablespin.ini", "[Restaurants]\nItems=" + items + "\n"); }
    std::string ListFileBytes() const { return dir.Read("tablespin.ini"); }
    // The "Items=" line of the list file as written, without its line end; "" when there is none.
    std::string StoredLine() const {
        const std::string bytes = ListFileBytes();
        std::size_t start = bytes.find("Items=");
        if (start == std::string::npos)
            return "";
        return bytes.substr(start, bytes.find_first_of("\r\n", start) - start);
    }

    INT_PTR RunMainDialog(const Driver::Script& script) { return RunMainWindow(script); }

    static bool MainDialogOpen(Driver& driver) { return driver.IsDialogOpen(IDD_TABLESPIN_DIALOG); }

    // Adds a name the way a user does: into the edit box, then the Add button.
    static void AddName(Driver& driver, const std::string& name) {
        driver.Click(IDC_NEW_RESTAURANT);
        driver.Type(name);
        driver.Click(IDC_ADD);
    }

    TempDir dir;
    Services kernel;
    Boxes boxes;
};

using DialogSession = BasicDialogSession<>;

// Expects exactly one box to have been shown since the last call, with this text and caption.
inline void ExpectOneBox(RecordingMessageBoxes& boxes, const std::string& text, const std::string& caption) {
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, text);
    EXPECT_EQ(boxes.shown[0].caption, caption);
    boxes.shown.clear();
}
