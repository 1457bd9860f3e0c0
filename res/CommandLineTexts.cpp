// The texts of --version and --help.
#include "CommandLineTexts.h"

#include "Version.h"

// Adjacent literals join at compile time, so TABLESPIN_VERSION_DOTTED must itself expand to a
// string literal. The header's extern declarations give both const arrays external linkage;
// without that include they would be local to this source.
const char kVersionText[] =
    "Tablespin " TABLESPIN_VERSION_DOTTED "\n"
    "Copyright (C) 2026 the Tablespin developers.\n"
    "License MIT: <https://opensource.org/license/mit>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// Spaces in the literals align the descriptions: "--help" plus five and "--version" plus two both
// fill eleven columns, so a longer option means padding both lines again.
const char kHelpText[] =
    "Spin a list of restaurants to settle where the group goes for lunch.\n"
    "The list is the file named after the program (tablespin.ini, Tablespin.ini on Windows)\n"
    "in the folder it is started from. The program opens its window when given no option.\n"
    "\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "F1 in the window opens the help page.\n";
