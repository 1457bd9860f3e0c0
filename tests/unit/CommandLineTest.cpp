// The command line as GNU programs have it: --help and --version print and end the program,
// anything else is refused with getopt_long's words, and no argument at all runs the window.
#include "fw/CommandLine.h"

#include <gtest/gtest.h>

namespace {
using Args = std::vector<std::string>;

// Each test hands AfxAnswerCommandLine a program name and the arguments without that name, then
// checks the answer it gives back: whether to run, the text for each output stream and the exit
// status. The answer is plain data, so many command lines can be compared in one process.
TEST(CommandLine, NoArgumentOrOnlyTheEndOfOptionsRunsTheProgram) {
    for (const Args& args : {Args{}, Args{"--"}}) {
        const CommandLineAnswer answer = AfxAnswerCommandLine("tablespin", args);
        EXPECT_TRUE(answer.runProgram);
        // Joined, the two texts are empty only if both are.
        EXPECT_EQ(answer.out + answer.err, "");
    }
}

TEST(CommandLine, HelpAndVersionPrintOnStandardOutputAndSucceed) {
    const struct {
        Args args;
        const char* begins;
    } rows[] = {
        {{"--help"}, "Usage: tablespin [OPTION]\n"},
        {{"--he"}, "Usage: tablespin [OPTION]\n"},
        {{"--version"}, "Tablespin "},
        {{"--v"}, "Tablespin "},
        {{"--version", "--help"}, "Tablespin "},  // the first one answers
        {{"lunch", "--help"}, "Usage: "},         // options before operands
    };
    // "--he" and "--v" pass because an abbreviation that fits just one long option stands for it,
    // as in getopt_long.
    for (const auto& row : rows) {
        const CommandLineAnswer answer = AfxAnswerCommandLine("tablespin", row.args);
        EXPECT_FALSE(answer.runProgram) << row.args[0];
        EXPECT_TRUE(answer.out.starts_with(row.begins)) << answer.out;
        EXPECT_EQ(answer.err, "");
        EXPECT_EQ(answer.exitStatus, 0);
    }
    const std::string help = AfxAnswerCommandLine("tablespin", {"--help"}).out;
    EXPECT_NE(help.find("--version  output version information and exit\n"), std::string::npos);
    const std::string version = AfxAnswerCommandLine("tablespin", {"--version"}).out;
    // Cuts the first line and looks for a character outside the set, so npos means none was found.
    // A version such as "Tablespin 1.2" passes, and "Tablespin 1.2-x" would stop at the "-".
    EXPECT_EQ(version.substr(0, version.find('\n')).find_first_not_of("Tablespin 0123456789."), std::string::npos)
        << version;
}

TEST(CommandLine, AnythingElseIsRefusedOnStandardErrorWithAPointerToHelp) {
    const struct {
        Args args;
        const char* reason;
    } rows[] = {
        {{"--verbose"}, "unrecognized option '--verbose'"},
        {{"--helpme"}, "unrecognized option '--helpme'"},
        {{"--version=2"}, "option '--version' doesn't allow an argument"},
        {{"-h"}, "invalid option -- 'h'"},
        {{"lunch.ini"}, "extra operand 'lunch.ini'"},
        {{"--", "--help"}, "extra operand '--help'"},
        {{"-"}, "extra operand '-'"},
    };
    // After "--" even "--help" is an operand, so that row expects a refusal and no help text.
    for (const auto& row : rows) {
        const CommandLineAnswer answer = AfxAnswerCommandLine("tablespin", row.args);
        EXPECT_FALSE(answer.runProgram);
        EXPECT_EQ(answer.out, "");
        // The std::string at the front makes each + join text, which two plain literals could not
        // do.
        EXPECT_EQ(answer.err, std::string("tablespin: ") + row.reason +
                                  "\nTry 'tablespin --help' for more information.\n");
        EXPECT_EQ(answer.exitStatus, 1);
    }
}
}  // namespace
