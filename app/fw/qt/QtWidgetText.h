// Window text as bytes on Qt widgets: the bytes the program set are kept beside the QString
// drawn from them, so that text which is not valid UTF-8 comes back unchanged.
#pragma once

#include <string>

class QString;
class QWidget;

// The text shown for bytes: UTF-8, or Windows-1252 where they are not valid UTF-8 (QtNameText).
// What the user types comes back as UTF-8.
QString QtTextFromBytes(const std::string& bytes);

// Sets a widget's window text: a top-level window's title, a button's, label's or edit's text.
void QtSetWidgetText(QWidget* widget, const std::string& bytes);
// The widget's window text: the bytes last set, unless the user has edited it since.
std::string QtWidgetText(const QWidget* widget);
