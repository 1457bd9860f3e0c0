// GetSystemMetrics: on Windows the system's own, elsewhere the binding's.
#pragma once

#include "Afx.h"

#ifdef _WIN32
extern "C" __declspec(dllimport) int __stdcall GetSystemMetrics(int nIndex);
#else
int GetSystemMetrics(int nIndex);
#endif
