// Window text as bytes on Qt widgets: the bytes the program set are kept beside the QString
// drawn from them, so that text which is not valid UTF-8 comes back unchanged.
#pragma once

#include <string>

class QByteArray;
class QString;
class QWidget;

// The text the widget shows now: a top-level window's title, a button's, label's or edit's text.
QString QtShownText(const QWidget* widget);
// The text shown for bytes: UTF-8, or Windows-1252 where they are not valid UTF-8 (IcuNameText).
// What the user types comes back as UTF-8.
QString QtTextFromBytes(const std::string& bytes);

// Sets a widget's window text: a top-level window's title, a button's, label's or edit's text.
void QtSetWidgetText(QWidget* widget, const std::string& bytes);
// The bytes of a text shown: kept, the bytes it was drawn from, when they still give that text
// (a text that is not valid UTF-8 is drawn as Windows-1252); else its UTF-8.
std::string QtBytesOfShownText(const QString& shown, const QByteArray& kept);
// The widget's window text: the bytes last set, unless the user has edited it since.
std::string QtWidgetText(const QWidget* widget);
