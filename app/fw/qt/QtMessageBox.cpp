// QtMessageBox: MessageBoxA on Qt.
#include "QtMessageBox.h"

#include "QtDialogWindow.h"
#include "QtIcons.h"
#include "QtTypeAhead.h"
#include "QtWidgetText.h"
#include "QtWindowState.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>

namespace {
QMessageBox::Icon IconFor(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}
}  // namespace

QtMessageBox::QtMessageBox(QWidget* owner, LPCSTR text, LPCSTR caption, UINT type)
    : QMessageBox(owner),
      m_ownerWindow(owner != nullptr ? QtDialogWindow::FromWidget(owner->window()) : nullptr),
      m_question((type & MB_TYPEMASK) == MB_YESNO) {
    setIcon(IconFor(type));
    setWindowTitle(QtTextFromBytes(caption ? caption : ""));
    setTextFormat(Qt::PlainText);
    setText(QtTextFromBytes(text ? text : ""));
    if (m_question) {
        m_yes = addButton(QMessageBox::Yes);
        addButton(QMessageBox::No);
        setDefaultButton(QMessageBox::Yes);
    } else {
        setDefaultButton(addButton(QMessageBox::Ok));
    }
}

// The box runs a loop of its own rather than exec(), which would end when the box is hidden.
int QtMessageBox::Run() {
    // QDialog's modality, not QMessageBox's: that one makes an owned box a sheet, which Wayland
    // shows without a title bar.
    QDialog::setWindowModality(m_ownerWindow != nullptr ? Qt::WindowModal : Qt::NonModal);
    if (m_ownerWindow != nullptr)
        m_ownerWindow->BlockInput(true);
    QEventLoop loop;
    connect(this, &QMessageBox::finished, &loop, &QEventLoop::quit);
    QtTypeAhead typeAhead(*this);
    QtShowWithIcon(*this);
    // The box takes the keyboard itself: with no window manager nothing else gives it, and an
    // ownerless question would leave the keys to the main window, where Enter spins.
    activateWindow();
    loop.exec(QEventLoop::DialogExec);
    if (m_ownerWindow != nullptr) {
        m_ownerWindow->BlockInput(false);
        m_ownerWindow->activateWindow();
    }
    return Answer();
}

int QtMessageBox::Answer() const {
    if (!m_question)
        return IDOK;
    return clickedButton() == m_yes ? IDYES : IDNO;
}

void QtMessageBox::keyPressEvent(QKeyEvent* event) {
    if (m_question && event->key() == Qt::Key_Escape)
        return;  // a question must be answered
    QMessageBox::keyPressEvent(event);
}

void QtMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    FitCaption();
}

// QMessageBox sizes itself afresh on every layout request; the caption's width comes after that.
bool QtMessageBox::event(QEvent* event) {
    bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest && isVisible())
        FitCaption();
    return handled;
}

// As Windows' boxes are, the box is wide enough for its whole caption in the title bar, which
// centres it between the window's icon and its buttons (three of them in some title bars).
void QtMessageBox::FitCaption() {
    QFont titleFont = font();
    titleFont.setPixelSize(14);
    constexpr int kTitleBarButtons = 3 * 24 + 8;
    const int wanted = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + 2 * kTitleBarButtons;
    if (width() < wanted)
        setFixedSize(wanted, height());
}

void QtMessageBox::changeEvent(QEvent* event) {
    QMessageBox::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        QtWindowStateChanged(*this);
}

void QtMessageBox::closeEvent(QCloseEvent* event) {
    if (m_question && clickedButton() == nullptr) {
        event->ignore();
        return;
    }
    QMessageBox::closeEvent(event);
}
