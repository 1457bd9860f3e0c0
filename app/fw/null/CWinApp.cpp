// The application on the null binding: there is none, so the name is the Linux program's.
#include "CWinApp.h"

LPCSTR AfxGetAppName() { return "tablespin"; }
