// Window texts on Qt widgets: the bytes set are kept, and shown as they read.
#include "QtWidgetText.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
// A text set by the program comes back as its bytes, shown as it reads; one the user typed
// comes back as UTF-8.
TEST(WidgetText, KeepsTheBytesSetAndGivesTypedTextAsUtf8) {
    QWidget window;
    QLabel label(&window);
    QtSetWidgetText(&label, "Caf\xE9 Roma");
    EXPECT_EQ(label.text(), QString::fromStdU16String(u"Café Roma"));
    EXPECT_EQ(QtWidgetText(&label), "Caf\xE9 Roma");
    QLineEdit edit(&window);
    QtSetWidgetText(&edit, "\xFF\xFE");
    EXPECT_EQ(QtWidgetText(&edit), "\xFF\xFE");
    edit.setText(QString::fromStdU16String(u"Crème"));
    EXPECT_EQ(QtWidgetText(&edit), "Cr\xC3\xA8me");
}

// The shown text holds every UTF-16 unit of the name, a pair beyond the basic plane too.
TEST(WidgetText, ShowsBytesAsTheirWholeText) {
    EXPECT_EQ(QtTextFromBytes("\xF0\x9F\x8D\x95 Pizza"), QString::fromStdU16String(u"\U0001F355 Pizza"));
    EXPECT_EQ(QtTextFromBytes("Caf\xE9 Roma"), QString::fromStdU16String(u"Caf\u00E9 Roma"));
}
}  // namespace
