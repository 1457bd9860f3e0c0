// What only the Qt binding has to get right on its own: real message boxes (an ownerless question
// blocks no window and cannot be dismissed without an answer; an owned box blocks its owner) and
// the accessible names and texts that let a screen reader read the window.
#include "DialogSession.h"

#include "app/fw/qt/QtDialogWindow.h"
#include "app/fw/qt/QtIcons.h"
#include "app/fw/qt/QtWidgetText.h"
#include "fw/MessageBoxService.h"
#include "resource.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

class QtBindingTest : public BasicDialogSession<RecordingSystem, BindingMessageBoxes> {
protected:

    // Runs answer inside the next message box's own loop, with the box and the main dialog's
    // enabled state as it is then.
    static void WhenBoxOpens(std::function<void(QMessageBox&, bool mainEnabled)> answer) {
        CWnd* mainWnd = theApp.m_pMainWnd;
        QTimer::singleShot(0, [answer, mainWnd] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
                    answer(*box, mainWnd->IsWindowEnabled() != FALSE);
                    return;
                }
            }
            ADD_FAILURE() << "no message box is open";
        });
    }
};

TEST_F(QtBindingTest, TheOwnerlessQuestionBlocksNothingAndWaitsForAnAnswer) {
    RunMainDialog([&](Driver&) {
        int answer = 0;
        WhenBoxOpens([](QMessageBox& box, bool mainEnabled) {
            EXPECT_TRUE(mainEnabled);
            EXPECT_EQ(box.windowTitle(), "Decision Time");
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
            QTest::keyClick(&box, Qt::Key_Escape);
            box.close();
            EXPECT_TRUE(box.isVisible()) << "a question closed without an answer";
            box.button(QMessageBox::No)->click();
        });
        answer = AfxMessageBoxNoOwner("Save?", "Decision Time", MB_YESNO | MB_ICONQUESTION);
        EXPECT_EQ(answer, IDNO);
    });
}

TEST_F(QtBindingTest, AnOwnedBoxBlocksItsOwnerUntilItIsClosed) {
    RunMainDialog([&](Driver& driver) {
        WhenBoxOpens([](QMessageBox& box, bool mainEnabled) {
            EXPECT_FALSE(mainEnabled);
            EXPECT_EQ(box.text(), "Nothing to add.");
            EXPECT_EQ(box.icon(), QMessageBox::Critical);
            QTest::keyClick(&box, Qt::Key_Return);
        });
        EXPECT_EQ(driver.Dialog().MessageBox("Nothing to add.", "User Headspace Error", MB_OK | MB_ICONERROR), IDOK);
        EXPECT_TRUE(driver.Dialog().IsWindowEnabled());
    });
}

// A click on the selected entry with Ctrl, Ctrl+Space, or a click below the last entry leaves
// the selection where it was, so Remove still has its entry and the next spin its start.
TEST_F(QtBindingTest, TheUserCannotClearTheListSelection) {
    dir.Write("tablespin.ini", "[Restaurants]\nItems=a,b,c\n");
    RunMainDialog([&](Driver& driver) {
        auto* window = QtDialogWindow::FromWidget(reinterpret_cast<QWidget*>(driver.Dialog().m_hWnd));
        auto* list = qobject_cast<QAbstractItemView*>(window->Control(IDC_RESTAURANT_LIST));
        ASSERT_NE(list, nullptr);
        driver.ClickListEntry(IDC_RESTAURANT_LIST, 1);
        QRect second = list->visualRect(list->model()->index(1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, second.center());
        EXPECT_EQ(driver.ListSelection(IDC_RESTAURANT_LIST), 1);
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        EXPECT_EQ(driver.ListSelection(IDC_RESTAURANT_LIST), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, list->viewport()->height() - 3));
        EXPECT_EQ(driver.ListSelection(IDC_RESTAURANT_LIST), 1);
    });
}

// Where the window manager keeps Alt+Space for its own menu, Shift+F10 and the Menu key still
// open the window's menu, from a button and from the edit box alike, and nothing opens after it.
TEST_F(QtBindingTest, ShiftF10AndTheMenuKeyOpenTheSystemMenuAsAltSpaceDoes) {
    struct Row {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    const Row rows[] = {{Qt::Key_Space, Qt::AltModifier, "Alt+Space"},
                        {Qt::Key_F10, Qt::ShiftModifier, "Shift+F10"},
                        {Qt::Key_Menu, Qt::NoModifier, "Menu"}};
    RunMainWindow([&](Driver& driver) {
        auto* window = QtDialogWindow::FromWidget(reinterpret_cast<QWidget*>(driver.Dialog().m_hWnd));
        for (int focus : {IDC_SPIN, IDC_NEW_RESTAURANT}) {
            for (const Row& row : rows) {
                window->Control(focus)->setFocus();
                QWidget* opened = nullptr;
                QTimer::singleShot(0, [&opened] {
                    opened = QApplication::activePopupWidget();
                    if (opened != nullptr)
                        opened->close();
                });
                QWidget* focused = QApplication::focusWidget();
                if (row.key == Qt::Key_Menu) {
                    // As the platform does: a context-menu request, then the key.
                    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2), focused->mapToGlobal(QPoint(2, 2)));
                    QCoreApplication::sendEvent(focused, &request);
                }
                QTest::keyClick(focused, row.key, row.modifiers);
                QCoreApplication::processEvents();
                EXPECT_EQ(opened, window->SystemMenu()) << row.name << " with the focus on " << focus;
                EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << row.name << " opened a second menu";
                EXPECT_EQ(driver.FocusedControl(), focus) << row.name;
            }
        }
    });
}

// Opened from the keyboard, the menu highlights its first entry, so that a screen reader reads
// "Close" and Enter chooses it; opened by a right click on the background, nothing is highlighted.
TEST_F(QtBindingTest, TheMenuOpenedFromTheKeyboardHighlightsCloseAndByTheMouseNothing) {
    struct Row {
        const char* name;
        std::function<void(QWidget& window)> open;
        bool highlighted;
    };
    const Row rows[] = {
        {"Alt+Space", [](QWidget&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::AltModifier); }, true},
        {"Shift+F10", [](QWidget&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier); }, true},
        {"Menu", [](QWidget&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu); }, true},
        {"a right click", [](QWidget& window) {
             QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(3, 3), window.mapToGlobal(QPoint(3, 3)));
             QCoreApplication::sendEvent(&window, &click);
         }, false},
    };
    RunMainWindow([&](Driver& driver) {
        auto* window = QtDialogWindow::FromWidget(reinterpret_cast<QWidget*>(driver.Dialog().m_hWnd));
        ASSERT_EQ(window->childAt(QPoint(3, 3)), nullptr) << "the right click would miss the background";
        for (const Row& row : rows) {
            bool opened = false;
            QString highlighted;
            // Looked at once the menu has settled: after the events that opening it queued.
            QTimer::singleShot(0, [&] {
                QTimer::singleShot(0, [&] {
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    opened = menu == window->SystemMenu();
                    if (menu != nullptr && menu->activeAction() != nullptr)
                        highlighted = menu->activeAction()->text();
                    if (menu != nullptr)
                        menu->close();
                });
            });
            row.open(*window);
            QCoreApplication::processEvents();
            EXPECT_TRUE(opened) << row.name;
            EXPECT_EQ(highlighted.toStdString(), row.highlighted ? "&Close\tAlt+F4" : "") << row.name;
        }
        EXPECT_TRUE(window->IsRunning());
    });
}

// Asked to show maximised (the request a title bar's maximise button makes), each fixed-size
// window of the program is shown again as it was: normal, same size, its focus where it was.
// (Which window is active then is the window system's affair.)
void ExpectStaysNormal(QWidget& window, const char* name) {
    const QSize size = window.size();
    QWidget* focus = window.focusWidget();
    window.showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.windowState() & ~Qt::WindowActive, Qt::WindowNoState) << name;
    EXPECT_TRUE(window.isVisible()) << name;
    EXPECT_EQ(window.size(), size) << name;
    EXPECT_EQ(window.focusWidget(), focus) << name;
}

TEST_F(QtBindingTest, FixedSizeWindowsAskedToShowMaximisedStayAsTheyWere) {
    RunMainWindow([&](Driver& driver) {
        auto* window = QtDialogWindow::FromWidget(reinterpret_cast<QWidget*>(driver.Dialog().m_hWnd));
        window->Control(IDC_ADD)->setFocus();
        ExpectStaysNormal(*window, "main dialog");
        EXPECT_TRUE(window->IsRunning());
        driver.WhenDialogOpens([](Driver& about) {
            ExpectStaysNormal(*reinterpret_cast<QWidget*>(about.Dialog().m_hWnd), "About box");
            EXPECT_TRUE(about.IsDialogOpen(IDD_ABOUTBOX));
        });
        driver.SendSysCommand(IDM_ABOUTBOX);
        WhenBoxOpens([](QMessageBox& box, bool) {
            ExpectStaysNormal(box, "message box");
            EXPECT_TRUE(box.isVisible()) << "the box ended when it was shown again";
            QTest::keyClick(&box, Qt::Key_Return);
        });
        EXPECT_EQ(driver.Dialog().MessageBox("Nothing to add.", "User Headspace Error", MB_OK | MB_ICONERROR), IDOK);
    });
}

TEST_F(QtBindingTest, ControlsWithoutTextOfTheirOwnAreNamedByTheirLabels) {
    RunMainDialog([&](Driver& driver) {
        auto* window = QtDialogWindow::FromWidget(reinterpret_cast<QWidget*>(driver.Dialog().m_hWnd));
        EXPECT_EQ(window->Control(IDC_RESTAURANT_LIST)->accessibleName(), "Restaurant List");
        EXPECT_EQ(window->Control(IDC_NEW_RESTAURANT)->accessibleName(), "New Restaurant");
    });
}

// A screen reader reads the winner field's text, under the label above it (its events reach
// only a platform bridge: tests/accessibility checks them through AT-SPI).
TEST_F(QtBindingTest, TheWinnerFieldReadsAsItsTextUnderItsLabel) {
    dir.Write("tablespin.ini", "[Restaurants]\nItems=Deli,Noodle Bar,Taqueria\n");
    RunMainWindow([&](Driver& driver) {
        auto* window = QtDialogWindow::FromWidget(reinterpret_cast<QWidget*>(driver.Dialog().m_hWnd));
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(window->Control(IDC_WINNER));
        ASSERT_NE(field, nullptr);
        ASSERT_NE(field->textInterface(), nullptr);
        EXPECT_EQ(field->role(), QAccessible::StaticText);
        EXPECT_EQ(field->text(QAccessible::Name), "");
        auto labels = field->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->text(QAccessible::Name), "Todays Selection Is...");

        // A start delay of 33 ms and a factor of 1.10: 36 steps from the first name, resting on the third.
        kernel.randValues = {0, 8};
        driver.Click(IDC_SPIN);
        const QString winner = QString::fromStdString(driver.Text(IDC_WINNER));
        EXPECT_EQ(winner, "Taqueria");
        EXPECT_EQ(field->text(QAccessible::Name), winner);
        EXPECT_EQ(field->textInterface()->text(0, field->textInterface()->characterCount()), winner);

        // A screen reader reads the spin's blank by words and lines too; the field answers in one piece.
        QtSetWidgetText(window->Control(IDC_WINNER), " ");
        for (auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                              QAccessible::LineBoundary, QAccessible::NoBoundary}) {
            int start = -2, end = -2;
            EXPECT_EQ(field->textInterface()->textAtOffset(0, boundary, &start, &end), " ") << boundary;
            EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 1)) << boundary;
            EXPECT_EQ(field->textInterface()->textAfterOffset(0, boundary, &start, &end), "") << boundary;
            EXPECT_EQ(field->textInterface()->textBeforeOffset(0, boundary, &start, &end), "") << boundary;
        }
    });
}

// The dialog's notifications: a screen reader presents each as it is reported, by its name.
std::vector<QAccessibleInterface*> NotificationsOf(QWidget* window) {
    std::vector<QAccessibleInterface*> found;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
    for (int i = 0; i < accessible->childCount(); ++i)
        if (QAccessibleInterface* child = accessible->child(i); child->role() == QAccessible::Notification)
            found.push_back(child);
    return found;
}

// An Add and a Remove tell a screen reader the name, as it is shown, through one notification
// of the window, the same each time.
TEST_F(QtBindingTest, AddAndRemoveSayTheNameThroughTheWindowsNotification) {
    dir.Write("tablespin.ini", "[Restaurants]\nItems=Deli,Taqueria\n");
    RunMainWindow([&](Driver& driver) {
        QWidget* window = reinterpret_cast<QWidget*>(driver.Dialog().m_hWnd);
        auto said = [&] {
            std::vector<QAccessibleInterface*> notifications = NotificationsOf(window);
            EXPECT_EQ(notifications.size(), 1u);
            return notifications.empty() ? QString() : notifications[0]->text(QAccessible::Name);
        };
        EXPECT_TRUE(NotificationsOf(window).empty());
        // Windows-1252 bytes, shown as their letters (typed keys would give UTF-8).
        QtSetWidgetText(QtDialogWindow::FromWidget(window)->Control(IDC_NEW_RESTAURANT), "Caf\xe9 Zo\xeb");
        driver.Click(IDC_ADD);
        EXPECT_EQ(said(), QString::fromUtf8("Café Zoë added to the list."));
        driver.ClickListEntry(IDC_RESTAURANT_LIST, 1);
        driver.Click(IDC_REMOVE);
        EXPECT_EQ(said(), "Deli removed from the list.");
        AddName(driver, "100% Pho");
        EXPECT_EQ(said(), "100% Pho added to the list.");
    });
}

// The window manager and the desktop pick the size they draw: the same picture at every size
// they ask for, so the icon is sharp at 2x scaling too.
TEST_F(QtBindingTest, TheWindowIconHasThePictureAtEveryDesktopSize) {
    RunMainWindow([&](Driver& driver) {
        auto* window = QtDialogWindow::FromWidget(reinterpret_cast<QWidget*>(driver.Dialog().m_hWnd));
        QList<QSize> expected;
        for (int size : {16, 32, 48, 64, 128, 256})
            expected.append(QSize(size, size));
        QList<QSize> sizes = window->windowIcon().availableSizes();
        std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        EXPECT_EQ(sizes, expected);
    });
}

// The program reads its icon file itself; every picture must come out as Qt's own reader of
// .ico files makes it (transparent pixels may differ only in the colour nobody sees).
TEST_F(QtBindingTest, TheIconsPicturesReadAsQtsIcoReaderReadsThem) {
    QtIconFile file = QtMainIconFile();
    QByteArray bytes(reinterpret_cast<const char*>(file.data), static_cast<qsizetype>(file.size));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "ico");
    const QIcon* icon = QtLoadIcon(IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(reader.imageCount(), 6);
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        QImage expected = reader.read().convertToFormat(QImage::Format_ARGB32);
        QImage read = icon->pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(read.size(), expected.size());
        int differing = 0;
        for (int y = 0; y < read.height(); ++y)
            for (int x = 0; x < read.width(); ++x) {
                QRgb want = expected.pixel(x, y);
                QRgb got = read.pixel(x, y);
                differing += qAlpha(want) != qAlpha(got) || (qAlpha(want) != 0 && want != got);
            }
        EXPECT_EQ(differing, 0) << expected.width() << " px";
    }
}

}  // namespace
