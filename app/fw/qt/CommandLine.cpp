// The command line on Linux: its arguments as the system gives them, answers on stdio.
#include "CommandLine.h"

#include <cstdio>

BOOL AfxAnswerProcessCommandLine(int argc, char** argv, int* pExitStatus) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLineAnswer answer = AfxAnswerCommandLine("tablespin", arguments);
    if (answer.runProgram)
        return FALSE;
    std::fputs(answer.out.c_str(), stdout);
    std::fputs(answer.err.c_str(), stderr);
    *pExitStatus = std::fflush(stdout) == 0 ? answer.exitStatus : 1;
    return TRUE;
}
