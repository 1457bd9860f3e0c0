// A list shared with the Windows program: its Windows-1252 names read on Linux as they read on
// Windows, sort among the names typed here (stored as UTF-8), and are saved byte for byte.
#include "DialogSession.h"

#include "app/fw/qt/QtDialogWindow.h"

#include <QAbstractItemView>
#include <QStringList>

namespace {
class WindowsListTest : public DialogSession {};

QStringList ShownEntries(Driver& driver) {
    auto* window = QtDialogWindow::FromWidget(reinterpret_cast<QWidget*>(driver.Dialog().m_hWnd));
    auto* list = qobject_cast<QAbstractItemView*>(window->Control(IDC_RESTAURANT_LIST));
    QStringList shown;
    for (int row = 0; list != nullptr && row < list->model()->rowCount(); ++row)
        shown << list->model()->index(row, 0).data().toString();
    return shown;
}

TEST_F(WindowsListTest, ShowsWindows1252NamesAndSortsTypedOnesAmongThem) {
    StoreList("Caf\xE9 Roma,\xC4gypter,Zorba");
    RunMainDialog([&](Driver& driver) {
        EXPECT_EQ(ShownEntries(driver), QStringList({QString::fromUtf8("Café Roma"), QString::fromUtf8("Ägypter"), "Zorba"}));
        AddName(driver, "\xC3\x89" "clair");  // typed: É comes as UTF-8
        AddName(driver, "Bistro");             // after Ägypter, which sorts as an A
        EXPECT_EQ(driver.ListEntries(IDC_RESTAURANT_LIST),
                  (std::vector<std::string>{"Caf\xE9 Roma", "\xC4gypter", "Bistro", "\xC3\x89" "clair", "Zorba"}));
        EXPECT_EQ(ShownEntries(driver).at(3), QString::fromUtf8("Éclair"));
        boxes.AnswerNext(IDYES);
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(StoredLine(), "Items=Caf\xE9 Roma,\xC4gypter,Bistro,\xC3\x89" "clair,Zorba");
}
}  // namespace
