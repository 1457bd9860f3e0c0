// The program's dialog templates as data, in the framework's form (fw/DialogTemplate.h): the
// one source from which each binding builds its windows.
#pragma once

#include "fw/DialogTemplate.h"

// The template with this identifier, or nullptr.
const DialogTemplate* FindDialogTemplate(UINT id);
