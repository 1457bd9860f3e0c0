// The command line's answers: the help, the version, or why the command is wrong.
#include "CommandLine.h"

#include "CommandLineTexts.h"

namespace {
enum class Option { None, Help, Version };

// The long option arg names (a prefix of one, as getopt_long takes it), or None.
Option LongOption(const std::string& arg) {
    const std::string name = arg.substr(2);
    if (name.empty())
        return Option::None;
    if (std::string("help").starts_with(name))
        return Option::Help;
    if (std::string("version").starts_with(name))
        return Option::Version;
    return Option::None;
}

CommandLineAnswer Refusal(const std::string& command, const std::string& reason) {
    CommandLineAnswer answer;
    answer.runProgram = false;
    answer.err = command + ": " + reason + "\nTry '" + command + " --help' for more information.\n";
    answer.exitStatus = 1;
    return answer;
}

CommandLineAnswer Printed(std::string text) {
    CommandLineAnswer answer;
    answer.runProgram = false;
    answer.out = std::move(text);
    return answer;
}

// What one option ("--...") asks.
CommandLineAnswer AnswerOption(const std::string& command, const std::string& arg) {
    const std::string::size_type equals = arg.find('=');
    const Option option = LongOption(arg.substr(0, equals));
    const std::string fullName = option == Option::Help ? "--help" : "--version";
    if (option == Option::None)
        return Refusal(command, "unrecognized option '" + arg + "'");
    if (equals != std::string::npos)
        return Refusal(command, "option '" + fullName + "' doesn't allow an argument");
    if (option == Option::Help)
        return Printed("Usage: " + command + " [OPTION]\n" + kHelpText);
    return Printed(kVersionText);
}
}  // namespace

CommandLineAnswer AfxAnswerCommandLine(LPCSTR commandName, const std::vector<std::string>& arguments) {
    const std::string command = commandName;
    const std::string* operand = nullptr;
    bool optionsEnded = false;
    for (const std::string& arg : arguments) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.starts_with("--")) {
            return AnswerOption(command, arg);
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            return Refusal(command, std::string("invalid option -- '") + arg[1] + "'");
        } else if (operand == nullptr) {
            operand = &arg;
        }
    }
    if (operand != nullptr)
        return Refusal(command, "extra operand '" + *operand + "'");
    return CommandLineAnswer();
}
