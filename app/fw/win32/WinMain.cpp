// The entry point of Tablespin.exe: the framework's main routine does the rest.
#include "Win32Platform.h"

#include "CWinApp.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    AfxInitToolkit();
    return AfxWinMain();
}
