// The Linux program's entry point: the command line's options, the toolkit, then the framework's
// main routine.
#include "CWinApp.h"
#include "CommandLine.h"

int main(int argc, char** argv) {
    int status = 0;
    if (AfxAnswerProcessCommandLine(argc, argv, &status))
        return status;
    AfxInitToolkit();
    return AfxWinMain();
}
