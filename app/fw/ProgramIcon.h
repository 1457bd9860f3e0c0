// The program's own icon, as the program names it to the framework: the icon resource that a
// binding shows for its windows where the platform has no resources of its own (the Qt binding
// builds that one icon in), so that no binding needs the program's resource identifiers.
#pragma once

#include "Afx.h"

// Names the program's icon resource (before its first window); 0 until named.
void AfxSetProgramIcon(UINT nIDResource);
UINT AfxGetProgramIcon();
