// The texts of the command line's two options, GNU style: --version and --help.
#pragma once

// "--version", whole: the program, its version (from project(VERSION)), its licence.
extern const char kVersionText[];
// "--help", after its usage line ("Usage: tablespin [OPTION]").
extern const char kHelpText[];
