// QtMessageBox: a message box with the Windows MessageBoxA contract. An owned box is modal to
// its owner, which is blocked meanwhile; a box without an owner blocks no window. A Yes/No
// question has no way out but its two buttons (no Esc, no close box), as on Windows. Every box
// has its title bar with the caption, and is never maximised.
#pragma once

#include "Afx.h"

#include <QMessageBox>

class QtDialogWindow;

class QtMessageBox : public QMessageBox {
public:
    QtMessageBox(QWidget* owner, LPCSTR text, LPCSTR caption, UINT type);

    // Shows the box until it is answered: IDOK, IDYES or IDNO.
    int Run();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    int Answer() const;
    void FitCaption();

    QtDialogWindow* m_ownerWindow;
    bool m_question;
    QAbstractButton* m_yes = nullptr;
};
