// The command line, read before any window: GNU's --help and --version, and a refusal of
// anything else in getopt_long's words. Nothing else is taken from it.
#pragma once

#include "Afx.h"

#include <string>
#include <vector>

struct CommandLineAnswer {
    bool runProgram = true;  // nothing asked: the window opens
    std::string out;         // for standard output
    std::string err;         // for standard error
    int exitStatus = 0;      // when the program does not run
};

// commandName is the program's name as the usage line gives it; arguments exclude it.
// An option may be shortened to a prefix (--vers), as getopt_long allows; options come before
// operands whatever their order, so "tablespin x --help" prints the help.
CommandLineAnswer AfxAnswerCommandLine(LPCSTR commandName, const std::vector<std::string>& arguments);

// The process's own command line, answered before the toolkit starts: TRUE, with the exit status
// in *pExitStatus, when an answer was printed instead of the program being run. Each binding
// implements it: on Linux argv is the system's bytes; Windows reads its UTF-16 command line
// itself and ignores argc and argv.
BOOL AfxAnswerProcessCommandLine(int argc, char** argv, int* pExitStatus);
