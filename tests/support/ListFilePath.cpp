// The list file's path for test programs without the application object, which holds it in
// the program (app/Globals.cpp); the list file's glue reads it.
#include "Globals.h"

CString g_strIniPath;
