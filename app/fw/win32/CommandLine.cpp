// The command line on Windows: its UTF-16 arguments as UTF-8; answers on the standard handles,
// or, for a program started from a console without them (it is a windowed program), on the
// console it was started from.
#include "Win32Platform.h"

#include "CommandLine.h"
#include "Win32LateFunction.h"
#include "Win32PathText.h"

#include <shellapi.h>

namespace {
// Whether anything follows the program's own name on the command line (its first argument is
// the name, quoted or ending at the first blank, as Windows splits it).
bool HasArguments(const wchar_t* line) {
    if (*line == L'"') {
        for (++line; *line != L'\0' && *line != L'"'; ++line) {
        }
        if (*line == L'"')
            ++line;
    } else {
        while (*line != L'\0' && *line != L' ' && *line != L'\t')
            ++line;
    }
    while (*line == L' ' || *line == L'\t')
        ++line;
    return *line != L'\0';
}

std::vector<std::string> Arguments() {
    std::vector<std::string> arguments;
    const wchar_t* line = ::GetCommandLineW();
    // The shell's splitter at first use: a start without arguments loads none of shell32.
    auto* split =
        HasArguments(line) ? Win32LateFunction<decltype(::CommandLineToArgvW)>(L"shell32.dll", "CommandLineToArgvW") : nullptr;
    int count = 0;
    LPWSTR* wide = split ? split(line, &count) : nullptr;
    if (wide == nullptr)
        return arguments;
    for (int i = 1; i < count; ++i) {
        std::string utf8;
        Win32Utf8FromWide(wide[i], static_cast<std::size_t>(::lstrlenW(wide[i])), utf8);
        arguments.push_back(utf8);
    }
    ::LocalFree(wide);
    return arguments;
}

HANDLE StandardHandle(DWORD which) {
    HANDLE handle = ::GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        ::AttachConsole(ATTACH_PARENT_PROCESS);
        handle = ::GetStdHandle(which);
    }
    return handle;
}

// A console takes the text as UTF-16; a file or pipe gets its UTF-8 bytes.
bool Write(DWORD which, const std::string& text) {
    if (text.empty())
        return true;
    HANDLE handle = StandardHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return false;
    DWORD mode = 0;
    DWORD written = 0;
    if (!::GetConsoleMode(handle, &mode))
        return ::WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != 0;
    std::wstring wide(text.size(), L'\0');
    int units = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                      static_cast<int>(wide.size()));
    return ::WriteConsoleW(handle, wide.data(), static_cast<DWORD>(units), &written, nullptr) != 0;
}
}  // namespace

BOOL AfxAnswerProcessCommandLine(int, char**, int* pExitStatus) {
    const CommandLineAnswer answer = AfxAnswerCommandLine("Tablespin", Arguments());
    if (answer.runProgram)
        return FALSE;
    bool printed = Write(STD_OUTPUT_HANDLE, answer.out);
    Write(STD_ERROR_HANDLE, answer.err);
    *pExitStatus = printed ? answer.exitStatus : 1;
    return TRUE;
}
