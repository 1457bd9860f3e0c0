// CWaitCursor on the null binding: no cursor, only a count that the list file's tests read.
#include "CWaitCursor.h"

#include "NullWaitCursor.h"

namespace {
int g_shown = 0;
}  // namespace

CWaitCursor::CWaitCursor() { ++g_shown; }

CWaitCursor::~CWaitCursor() = default;

int NullWaitCursorsShown() { return g_shown; }
