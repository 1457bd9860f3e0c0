// The program's globals, in the order they are made: the list file's path, then the application.
#include "Globals.h"

#include "TablespinApp.h"

CString g_strIniPath;
CTablespinApp theApp;
