// What a dialog template's controls are to assistive technology: which statics are labels,
// which show the program's output, and which label names a control. One rule for both bindings.
#pragma once

#include "CString.h"
#include "DialogTemplate.h"

// A static of the shared identifier IDC_STATIC with a text: a label of the control it names.
bool IsTemplateLabel(const ControlTemplate& control);
// A static of its own identifier, whose text the program sets (the winner field): its text is
// what it says, read out under its label.
bool IsOutputField(const ControlTemplate& control);
// The label that names `control`: the nearest label above it that overlaps it horizontally,
// else the nearest label to its left on its line.
// nullptr for a label or a button (its own text names it), or when there is none.
const ControlTemplate* NamingLabel(const DialogTemplate& dialogTemplate, const ControlTemplate& control);
// A label's text as it is read: without its mnemonic marks ("&&" reads as one '&').
CString ReadableLabel(LPCSTR text);
