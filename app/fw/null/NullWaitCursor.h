// What the null binding's CWaitCursor records: how many wait cursors were shown so far.
#pragma once

int NullWaitCursorsShown();
