// OpenRecorder: stands in for a browser or a file type's program in Win32HelpTest. It appends
// the arguments it was started with, one line each in UTF-8, to the file that the variable
// TABLESPIN_OPEN_LOG names, and ends.
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
    const wchar_t* log = _wgetenv(L"TABLESPIN_OPEN_LOG");
    if (log == nullptr)
        return 1;
    FILE* file = _wfopen(log, L"ab");
    if (file == nullptr)
        return 1;
    for (int i = 1; i < argc; ++i) {
        char line[4096] = {};
        WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, line, sizeof line - 1, nullptr, nullptr);
        std::fprintf(file, "%s\n", line);
    }
    std::fclose(file);
    return 0;
}
