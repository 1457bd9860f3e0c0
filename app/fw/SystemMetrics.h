// GetSystemMetrics: on Windows the system's own, elsewhere the binding's.
#pragma once

#include "Afx.h"

extern "C" AFX_SYSTEM_FUNCTION(int) GetSystemMetrics(int nIndex);
