// QtDialogBuilder: turns a dialog template into a QtDialogWindow's widgets. Dialog units become
// pixels as Windows maps them: x by the font's average character width / 4, y by its height / 8;
// a window that would not fit the screen's work area gets a smaller font, and so smaller units.
#pragma once

#include <QFont>
#include <QRect>

#include <vector>

class QCheckBox;
class QLabel;
class QWidget;
class QtDialogWindow;
struct ControlTemplate;
struct DialogTemplate;

class QtDialogBuilder {
public:
    explicit QtDialogBuilder(const DialogTemplate& dialogTemplate);

    QRect ToPixels(int x, int y, int cx, int cy) const;

    // Sets the window's title, font and fixed size and makes its controls in template order.
    void Build(QtDialogWindow& window) const;

private:
    void TakeBaseUnits();
    void FitWorkArea();
    static QSize FrameAllowance();
    void PlaceInWorkArea(QtDialogWindow& window) const;
    static void FitCheckBox(QCheckBox& box);
    QWidget* MakeControl(const ControlTemplate& control, QtDialogWindow& window) const;
    QWidget* MakeButton(const ControlTemplate& control, QtDialogWindow& window) const;
    QWidget* MakeStatic(const ControlTemplate& control, QtDialogWindow& window) const;
    QWidget* MakeListBox(const ControlTemplate& control, QtDialogWindow& window) const;
    void FitLabel(QLabel& label) const;
    static void AllowFocus(QWidget& label);
    QWidget* MakeEdit(const ControlTemplate& control, QtDialogWindow& window) const;
    QWidget* MakeCheckList(const ControlTemplate& control, QtDialogWindow& window) const;
    // Labels: a static's mnemonic leads to the control after it; text-less controls take the
    // accessible name of the label that names them (NamingLabel), and output fields that label
    // as their label.
    void LinkLabels(const std::vector<QWidget*>& widgets) const;

    const DialogTemplate& m_template;
    QFont m_font;  // the template's font, or the closest sans-serif face this machine has
    int m_baseX;  // average character width, pixels
    int m_baseY;  // character height, pixels
};
