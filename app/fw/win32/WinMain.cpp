// The entry point of Tablespin.exe: the command line's options, then the framework's main routine.
#include "Win32Platform.h"

#include "CWinApp.h"
#include "CommandLine.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    int status = 0;
    if (AfxAnswerProcessCommandLine(0, nullptr, &status))
        return status;
    AfxInitToolkit();
    return AfxWinMain();
}
