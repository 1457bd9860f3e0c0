// QtDialogBuilder: widgets from a dialog template.
#include "QtDialogBuilder.h"

#include "CWnd.h"
#include "DialogLabels.h"
#include "DialogTemplate.h"
#include "QtAccessibleField.h"
#include "QtAccessibleNameBox.h"
#include "QtCheckList.h"
#include "QtDialogFontScope.h"
#include "QtDialogWindow.h"
#include "QtIcons.h"
#include "QtListBox.h"
#include "QtWidgetText.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>

#include <algorithm>

#include <cstring>

namespace {
constexpr DWORD kButtonTypeMask = 0x0F;
constexpr DWORD kStaticTypeMask = 0x1F;

// Windows' MulDiv for positive values: a * b / c, rounded.
int MulDiv(int a, int b, int c) { return (a * b + c / 2) / c; }

// The template's face where this machine has it, otherwise the first it has of those with close
// metrics ("MS Sans Serif" exists only on Windows); empty when it has none. Looked up in the list
// of installed families: a face named to the toolkit that is missing has it ask the font
// configuration for substitutes, a slow search on start-up's path (docs/architecture.md,
// "What it costs").
QString InstalledFace(const char* faceName) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& face : {QString::fromLatin1(faceName), QStringLiteral("Microsoft Sans Serif"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")})
        if (installed.contains(face, Qt::CaseInsensitive))
            return face;
    return {};
}

QFont DialogFont(const DialogTemplate& dialogTemplate) {
    QFont font;
    if (QString face = InstalledFace(dialogTemplate.faceName); !face.isEmpty())
        font.setFamily(face);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(dialogTemplate.pointSize);
    font.setBold(dialogTemplate.weight >= 700);
    font.setItalic(dialogTemplate.italic);
    return font;
}

QString WithoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

}  // namespace

QtDialogBuilder::QtDialogBuilder(const DialogTemplate& dialogTemplate)
    : m_template(dialogTemplate), m_font(DialogFont(dialogTemplate)) {
    TakeBaseUnits();
    FitWorkArea();
}

// Windows' dialog base units: the average width of the alphabet, and the font's height.
void QtDialogBuilder::TakeBaseUnits() {
    QFontMetrics metrics(m_font);
    int alphabet = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_baseX = (alphabet / 26 + 1) / 2;
    m_baseY = metrics.height();
}

// What the window manager's frame may add to a window: a title bar of a line of the desktop's
// font and a border. It is not known before the window is shown.
QSize QtDialogBuilder::FrameAllowance() {
    return QSize(8, QFontMetrics(QGuiApplication::font()).height() + 12);
}

// A window of its own (no owner) opens in the middle of the work area with its frame inside it:
// the toolkit's own placement leaves the title bar above the screen when the window nearly fills
// it.
void QtDialogBuilder::PlaceInWorkArea(QtDialogWindow& window) const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || window.parentWidget() != nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window.size() + FrameAllowance();
    window.move(area.left() + std::max(0, (area.width() - outer.width()) / 2),
                area.top() + std::max(0, (area.height() - outer.height()) / 2));
}

// A window too big for the screen's work area at its scale (large fonts, a small screen) is made
// smaller as a whole, its font and so every control with it, so that nothing is cut off, its
// frame included (FrameAllowance).
void QtDialogBuilder::FitWorkArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QSize room = screen->availableGeometry().size() - FrameAllowance();
    for (int attempt = 0; attempt < 4 && !room.isEmpty(); ++attempt) {
        const QSize needed = ToPixels(0, 0, m_template.cx, m_template.cy).size();
        if (needed.width() <= room.width() && needed.height() <= room.height())
            return;
        const double scale = std::min(static_cast<double>(room.width()) / needed.width(),
                                      static_cast<double>(room.height()) / needed.height());
        m_font.setPointSizeF(std::max(1.0, m_font.pointSizeF() * scale));
        TakeBaseUnits();
    }
}

QRect QtDialogBuilder::ToPixels(int x, int y, int cx, int cy) const {
    return QRect(MulDiv(x, m_baseX, 4), MulDiv(y, m_baseY, 8), MulDiv(cx, m_baseX, 4), MulDiv(cy, m_baseY, 8));
}

void QtDialogBuilder::Build(QtDialogWindow& window) const {
    QtDialogFontScope controlsFont(m_font);
    window.setFont(m_font);
    QtSetWidgetText(&window, m_template.caption);
    window.setFixedSize(ToPixels(0, 0, m_template.cx, m_template.cy).size());
    PlaceInWorkArea(window);
    std::vector<QWidget*> widgets;
    for (int i = 0; i < m_template.controlCount; ++i) {
        const ControlTemplate& control = m_template.controls[i];
        QWidget* widget = MakeControl(control, window);
        widgets.push_back(widget);
        widget->setGeometry(ToPixels(control.x, control.y, control.cx, control.cy));
        widget->setEnabled(!(control.style & WS_DISABLED));
        widget->setVisible(control.style & WS_VISIBLE);
        if (control.kind == ControlKind::Static && (control.style & WS_TABSTOP))
            AllowFocus(*widget);
        window.AddControl(control.id, widget);
        if (auto* label = qobject_cast<QLabel*>(widget))
            FitLabel(*label);
        if (auto* box = qobject_cast<QCheckBox*>(widget))
            FitCheckBox(*box);
        if (auto* list = QtListBox::FromWidget(widget))
            list->FitIntegralHeight(widget->height());
    }
    LinkLabels(widgets);
}

QWidget* QtDialogBuilder::MakeControl(const ControlTemplate& control, QtDialogWindow& window) const {
    switch (control.kind) {
    case ControlKind::Button: return MakeButton(control, window);
    case ControlKind::Static: return MakeStatic(control, window);
    case ControlKind::ListBox: return MakeListBox(control, window);
    case ControlKind::Edit: return MakeEdit(control, window);
    case ControlKind::CheckList: return MakeCheckList(control, window);
    }
    return nullptr;
}

QWidget* QtDialogBuilder::MakeButton(const ControlTemplate& control, QtDialogWindow& window) const {
    DWORD type = control.style & kButtonTypeMask;
    QAbstractButton* button = nullptr;
    if (type == BS_AUTOCHECKBOX) {
        button = new QCheckBox(&window);
    } else {
        auto* push = new QPushButton(&window);
        push->setAutoDefault(true);  // a focused push button is the default one
        if (type == BS_DEFPUSHBUTTON) {
            push->setDefault(true);
            window.SetDefaultButton(push);
        }
        button = push;
    }
    QtSetWidgetText(button, control.text);
    button->setFocusPolicy((control.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    int id = control.id;
    QObject::connect(button, &QAbstractButton::clicked, &window, [&window, id, button] {
        window.Send(WM_COMMAND, MakeCommandWParam(static_cast<UINT>(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
    });
    return button;
}

QWidget* QtDialogBuilder::MakeStatic(const ControlTemplate& control, QtDialogWindow& window) const {
    auto* label = new QLabel(&window);
    DWORD style = control.style;
    if ((style & kStaticTypeMask) == SS_ICON) {
        if (const QIcon* icon = QtLoadIcon(static_cast<UINT>(control.iconId)))
            label->setPixmap(icon->pixmap(32, 32));
        return label;
    }
    if (IsOutputField(control))
        QtAccessibleField::Mark(label);
    label->setTextFormat(Qt::PlainText);
    Qt::Alignment horizontal = (style & kStaticTypeMask) == SS_CENTER ? Qt::AlignHCenter : Qt::AlignLeft;
    label->setAlignment(horizontal | ((style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop));
    label->setWordWrap(!(style & SS_CENTERIMAGE));
    if (style & SS_SUNKEN)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QtSetWidgetText(label, control.text ? control.text : "");
    return label;
}

// A check box's mark keeps the style's size when the font is made smaller to fit the screen:
// the box grows to show its mark and its text whole, about its own middle line.
void QtDialogBuilder::FitCheckBox(QCheckBox& box) {
    const QSize hint = box.sizeHint();
    QRect place = box.geometry();
    if (hint.width() > place.width())
        place.setWidth(hint.width());
    if (hint.height() > place.height())
        place.adjust(0, -(hint.height() - place.height()) / 2, 0, (hint.height() - place.height() + 1) / 2);
    box.setGeometry(place);
}

// A label that can take the focus when it is given its text or made ready to show makes a text
// document of its own there and then, on start-up's path; allowed the focus only after both, it
// makes one when it first has the focus (docs/architecture.md, "What it costs").
void QtDialogBuilder::AllowFocus(QWidget& label) { label.setFocusPolicy(Qt::TabFocus); }

// The template's rectangles were made for MS Sans Serif; a one-line label whose text is a
// little wider in this machine's font grows to show it whole rather than wrap out of sight.
void QtDialogBuilder::FitLabel(QLabel& label) const {
    QFontMetrics metrics(m_font);
    int textWidth = metrics.horizontalAdvance(WithoutMnemonic(label.text())) + 1;
    if (label.text().isEmpty() || label.height() >= 2 * metrics.height() || textWidth <= label.width())
        return;
    label.setWordWrap(false);
    QRect place = label.geometry();
    int grow = textWidth - place.width();
    if (label.alignment() & Qt::AlignHCenter)
        place.adjust(-grow / 2, 0, grow - grow / 2, 0);
    else
        place.setWidth(textWidth);
    label.setGeometry(place);
}

QWidget* QtDialogBuilder::MakeListBox(const ControlTemplate& control, QtDialogWindow& window) const {
    auto* list = new QtListBox((control.style & LBS_SORT) != 0, QFontMetrics(m_font).height(), &window);
    list->setFocusPolicy((control.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    return list;
}

QWidget* QtDialogBuilder::MakeEdit(const ControlTemplate& control, QtDialogWindow& window) const {
    QtAccessibleNameBox::Install();
    auto* edit = new QLineEdit(&window);
    edit->setFrame((control.style & WS_BORDER) != 0);
    edit->setFocusPolicy((control.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    QtSetWidgetText(edit, control.text ? control.text : "");
    if (control.style & ES_NUMBER)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

// Space or a click on an entry's box checks it; the entries are the program's, not the user's,
// so no key edits or moves them.
QWidget* QtDialogBuilder::MakeCheckList(const ControlTemplate& control, QtDialogWindow& window) const {
    auto* list = new QtCheckList(&window);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFrameShape((control.style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    list->setFocusPolicy((control.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    return list;
}

void QtDialogBuilder::LinkLabels(const std::vector<QWidget*>& widgets) const {
    for (int i = 0; i < m_template.controlCount; ++i) {
        const ControlTemplate& control = m_template.controls[i];
        QWidget* widget = widgets[static_cast<size_t>(i)];
        bool hasMnemonic = IsTemplateLabel(control) && !(control.style & SS_NOPREFIX) && std::strchr(control.text, '&');
        if (hasMnemonic && i + 1 < m_template.controlCount)
            static_cast<QLabel*>(widget)->setBuddy(widgets[static_cast<size_t>(i) + 1]);
        const ControlTemplate* label = NamingLabel(m_template, control);
        if (label == nullptr)
            continue;
        auto* labelWidget = static_cast<QLabel*>(widgets[static_cast<size_t>(label - m_template.controls)]);
        if (IsOutputField(control))
            QtAccessibleField::SetLabel(static_cast<QLabel*>(widget), labelWidget);
        else
            widget->setAccessibleName(WithoutMnemonic(labelWidget->text()));
    }
}

