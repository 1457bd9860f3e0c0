// The dialog template's form, as the platform's DLGTEMPLATE is the platform's: what the program
// describes its dialogs in (res/DialogTemplates.cpp holds its data) and what each binding turns
// into windows (the Qt binding as widgets, the Win32 binding as in-memory templates). Positions
// and sizes are in dialog units. The program hands its templates to the framework
// (AfxSetDialogTemplates) before its first dialog; the bindings find them there.
#pragma once

#include "Afx.h"
#include "WindowStyles.h"

// CheckList: a list of names, each with a check box of its own (CCheckListBox).
enum class ControlKind { Button, Static, ListBox, Edit, CheckList };

struct ControlTemplate {
    int id;
    ControlKind kind;
    LPCSTR text;       // window text; for an SS_ICON static, nullptr (see iconId)
    int iconId;        // the icon resource of an SS_ICON static, else 0
    int x, y, cx, cy;
    DWORD style;       // WS_CHILD | WS_VISIBLE are part of every control's style here
};

struct DialogTemplate {
    UINT id;
    bool extended;     // DLGTEMPLATEEX rather than DLGTEMPLATE
    int x, y, cx, cy;
    DWORD style;
    DWORD exStyle;
    LPCSTR caption;
    int pointSize;
    LPCSTR faceName;
    int weight;
    bool italic;
    int charset;
    const ControlTemplate* controls;  // in template order, which is also the tab order
    int controlCount;
};

// The program's templates: the template with an identifier, or nullptr.
using DialogTemplateFinder = const DialogTemplate* (*)(UINT id);
// Hands the program's templates to the framework; the bindings look them up with
// AfxFindDialogTemplate (nullptr before any are handed, or for an unknown identifier).
void AfxSetDialogTemplates(DialogTemplateFinder find);
const DialogTemplate* AfxFindDialogTemplate(UINT id);
