// The program's icon's identifier, as the program named it.
#include "ProgramIcon.h"

namespace {
UINT g_programIcon = 0;
}  // namespace

void AfxSetProgramIcon(UINT nIDResource) { g_programIcon = nIDResource; }

UINT AfxGetProgramIcon() { return g_programIcon; }
