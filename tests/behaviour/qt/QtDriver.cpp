// The behaviour suite's driver for the Qt binding: input reaches the dialogs as QTest mouse and
// key events, so mnemonics, Enter, Esc and the system-menu stand-in take their real paths;
// input that arrives while the program is busy goes into the window system's queue, as a
// display server's would; what the user sees is read back from the widgets: texts as the widgets
// hold them, a list box's entries and selection from its view's item model and selection model,
// never from the framework's own state, so a view that falls behind its list box shows in the suite.
#include "Driver.h"

#include "app/fw/qt/QtDialogWindow.h"
#include "app/fw/qt/QtListBox.h"
#include "app/fw/qt/QtWidgetText.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>


namespace {

class QtDriver : public Driver {
public:
    void Click(int controlId) override;
    void ClickListEntry(int controlId, int index) override;
    void PressKey(unsigned key, unsigned modifiers) override;
    void Type(const std::string& text) override;
    void ClickCloseBox() override;
    void ChooseSystemMenuItem(UINT id) override;
    void SendSysCommand(UINT command) override { Window()->Send(WM_SYSCOMMAND, command, 0); }
    void QueueKey(unsigned key) override;
    void QueueClick(int controlId) override;
    void QueueCloseRequest() override;

    std::string Text(int controlId) const override;
    std::string ShownText(int controlId) const override { return QtShownText(Control(controlId)).toUtf8().toStdString(); }
    bool IsEnabled(int controlId) const override;
    bool IsChecked(int controlId) const override;
    int FocusedControl() const override;
    std::vector<std::string> ListEntries(int controlId) const override;
    std::vector<std::string> ShownListEntries(int controlId) const override;
    std::vector<bool> ListChecks(int controlId) const override;
    int ListSelection(int controlId) const override;
    std::vector<MenuItem> SystemMenu() const override;
    std::string WindowTitle() const override;

private:
    void PrepareForScript(CDialog& dialog) override;
    void Settle() override { SettleEvents(); }
    bool IsShowing(const CDialog& dialog) const override;
    QtDialogWindow* Window() const { return QtDialogWindow::FromWidget(reinterpret_cast<QWidget*>(Dialog().m_hWnd)); }
    QWidget* Control(int controlId) const { return Window()->Control(controlId); }
    // A list box's view, or a check list's.
    QAbstractItemView* ListView(int controlId) const { return qobject_cast<QAbstractItemView*>(Control(controlId)); }
    // Window-system events (activation, exposure) are handled as the modal loop would.
    static void SettleEvents() { QCoreApplication::processEvents(); }
};

void QtDriver::PrepareForScript(CDialog& dialog) {
    QtDialogWindow* window = QtDialogWindow::FromWidget(reinterpret_cast<QWidget*>(dialog.m_hWnd));
    // Keyboard shortcuts (mnemonics) work in the active window only, as on a desktop.
    window->activateWindow();
    bool active = QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
    EXPECT_TRUE(active) << "dialog " << dialog.GetTemplateId() << " not active";
}

// What the user sees: a dialog that has ended has gone from the screen, though its modal loop
// may not have returned yet.
bool QtDriver::IsShowing(const CDialog& dialog) const {
    auto* window = QtDialogWindow::FromWidget(reinterpret_cast<QWidget*>(dialog.m_hWnd));
    return window != nullptr && window->IsRunning() && window->isVisible();
}

void QtDriver::Click(int controlId) {
    QWidget* control = Control(controlId);
    ASSERT_NE(control, nullptr) << "no control " << controlId;
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    SettleEvents();
}

// An entry out of sight is scrolled into view first, as the user would with the scroll bar.
void QtDriver::ClickListEntry(int controlId, int index) {
    QAbstractItemView* list = ListView(controlId);
    ASSERT_NE(list, nullptr) << "no list box " << controlId;
    QModelIndex entry = list->model()->index(index, 0);
    list->scrollTo(entry);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(entry).center());
    SettleEvents();
}

Qt::Key QtKeyOf(unsigned key) {
    switch (key) {
    case KeyBackspace: return Qt::Key_Backspace;
    case KeyTab: return Qt::Key_Tab;
    case KeyEnter: return Qt::Key_Return;
    case KeyEscape: return Qt::Key_Escape;
    case KeySpace: return Qt::Key_Space;
    case KeyPageUp: return Qt::Key_PageUp;
    case KeyPageDown: return Qt::Key_PageDown;
    case KeyEnd: return Qt::Key_End;
    case KeyHome: return Qt::Key_Home;
    case KeyUp: return Qt::Key_Up;
    case KeyDown: return Qt::Key_Down;
    default: break;
    }
    if (key >= KeyF1 && key < KeyF1 + 12)
        return static_cast<Qt::Key>(Qt::Key_F1 + static_cast<int>(key - KeyF1));
    return static_cast<Qt::Key>(key);  // letters and digits: the same codes as Windows'
}

Qt::KeyboardModifiers QtModifiersOf(unsigned modifiers) {
    Qt::KeyboardModifiers qt;
    if (modifiers & ModShift)
        qt |= Qt::ShiftModifier;
    if (modifiers & ModCtrl)
        qt |= Qt::ControlModifier;
    if (modifiers & ModAlt)
        qt |= Qt::AltModifier;
    return qt;
}

void QtDriver::PressKey(unsigned key, unsigned modifiers) {
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : Window();
    QTest::keyClick(target, QtKeyOf(key), QtModifiersOf(modifiers));
    SettleEvents();
}

// A key's press and release, with the text a keyboard gives for it (letters in lower case).
void QtDriver::QueueKey(unsigned key) {
    QWindow* window = QGuiApplication::focusWindow() != nullptr ? QGuiApplication::focusWindow() : Window()->windowHandle();
    const Qt::Key qtKey = QtKeyOf(key);
    QString text = key == KeyEnter ? QStringLiteral("\r") : QString();
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        text = QString(QChar(key)).toLower();
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(window, QEvent::KeyPress, qtKey,
                                                                                        Qt::NoModifier, text);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(window, QEvent::KeyRelease, qtKey,
                                                                                        Qt::NoModifier, text);
}

void QtDriver::QueueClick(int controlId) {
    QWidget* control = Control(controlId);
    ASSERT_NE(control, nullptr) << "no control " << controlId;
    QWindow* window = Window()->windowHandle();
    QPointF local = control->mapTo(Window(), QPointF(control->rect().center()));
    QPointF global = Window()->mapToGlobal(local);
    using Delivery = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleMouseEvent<Delivery>(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                                       QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Delivery>(window, local, global, Qt::NoButton, Qt::LeftButton,
                                                       QEvent::MouseButtonRelease);
}

void QtDriver::QueueCloseRequest() {
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(Window()->windowHandle());
}

// A character with no key of its own on QTest's keyboard (beyond Latin-1) comes as a key event
// that carries its text, as an input method gives it.
void QtDriver::Type(const std::string& text) {
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : Window();
    const QString characters = QString::fromUtf8(text.c_str());
    for (qsizetype i = 0; i < characters.size(); ++i) {
        qsizetype length = characters.at(i).isHighSurrogate() && i + 1 < characters.size() ? 2 : 1;
        const QString character = characters.mid(i, length);
        if (character.size() == 1 && character.at(0).unicode() < 0x80) {
            QTest::keyClicks(target, character);
        } else {
            QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, character, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, character, Qt::NoModifier);
        }
        i += length - 1;
    }
    SettleEvents();
}

// What the window manager does for the title bar's close button.
void QtDriver::ClickCloseBox() {
    Window()->windowHandle()->close();
    SettleEvents();
}

// Opens the menu with Alt+Space, as a user would, and picks the entry from the open menu.
void QtDriver::ChooseSystemMenuItem(UINT id) {
    QTimer::singleShot(0, [id] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            ADD_FAILURE() << "the system menu did not open";
            return;
        }
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->data().toUInt() == id) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        ADD_FAILURE() << "no system-menu entry " << id;
        menu->close();
    });
    PressKey(KeySpace, ModAlt);
}

std::string QtDriver::Text(int controlId) const { return QtWidgetText(Control(controlId)); }

bool QtDriver::IsEnabled(int controlId) const {
    QWidget* control = Control(controlId);
    return control != nullptr && control->isEnabled();
}

bool QtDriver::IsChecked(int controlId) const {
    auto* button = qobject_cast<QAbstractButton*>(Control(controlId));
    return button != nullptr && button->isChecked();
}

int QtDriver::FocusedControl() const {
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? Window()->ControlId(focused) : 0;
}

// The rows as the view draws them (as bytes where they are drawn from bytes that are not UTF-8).
std::vector<std::string> QtDriver::ListEntries(int controlId) const {
    std::vector<std::string> entries;
    if (QAbstractItemView* list = ListView(controlId))
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            QModelIndex entry = list->model()->index(row, 0);
            entries.push_back(QtBytesOfShownText(entry.data(Qt::DisplayRole).toString(),
                                                 entry.data(QtListBoxItems::kBytesRole).toByteArray()));
        }
    return entries;
}

std::vector<std::string> QtDriver::ShownListEntries(int controlId) const {
    std::vector<std::string> entries;
    if (QAbstractItemView* list = ListView(controlId))
        for (int row = 0; row < list->model()->rowCount(); ++row)
            entries.push_back(list->model()->index(row, 0).data(Qt::DisplayRole).toString().toUtf8().toStdString());
    return entries;
}

std::vector<bool> QtDriver::ListChecks(int controlId) const {
    std::vector<bool> checks;
    if (QAbstractItemView* list = ListView(controlId))
        for (int row = 0; row < list->model()->rowCount(); ++row)
            checks.push_back(list->model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked);
    return checks;
}

// The row the view shows selected.
int QtDriver::ListSelection(int controlId) const {
    QtListBox* list = QtListBox::FromWidget(Control(controlId));
    if (list == nullptr)
        return LB_ERR;
    QModelIndexList selected = list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? LB_ERR : selected.front().row();
}

std::vector<Driver::MenuItem> QtDriver::SystemMenu() const {
    std::vector<MenuItem> items;
    for (QAction* action : Window()->SystemMenu()->actions()) {
        if (action->isSeparator())
            items.push_back({true, 0, ""});
        else
            items.push_back({false, action->data().toUInt(), action->text().section(QLatin1Char('\t'), 0, 0).toStdString()});
    }
    return items;
}

std::string QtDriver::WindowTitle() const { return Window()->windowTitle().toStdString(); }

}  // namespace

Driver& Driver::Get() {
    static QtDriver driver;
    return driver;
}
