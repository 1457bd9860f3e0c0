// The program's global objects.
#pragma once

#include "fw/CString.h"

class CTablespinApp;

// Full path of the list file: empty until start-up sets it, never changed afterwards.
extern CString g_strIniPath;
extern CTablespinApp theApp;

