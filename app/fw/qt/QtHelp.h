// Help on Linux: the program's help page, opened with the desktop's opener at the section of a
// help context. Linux has no WinHelp engine; this stands in for it behind WinHelpA.
#pragma once

#include "Afx.h"

#include <QUrl>

#include <filesystem>

class QtHelp {
public:
    // The help page, looked for from the directory of the help file path that the framework
    // worked out beside the executable: the installed page, <dir>/../share/tablespin/help.html,
    // then the build tree's, <dir>/help.html. Empty when neither is a regular file.
    static std::filesystem::path FindPage(const std::filesystem::path& helpFilePath);
    // The page's file:// URL; for HELP_CONTEXT its fragment names the context's section, the
    // context in hexadecimal as a help map writes it ("#0x20066"), else the page opens at its top.
    static QUrl PageUrl(const std::filesystem::path& page, UINT uCommand, ULONG_PTR dwData);
    // Hands the page's URL to the desktop's opener (xdg-open, found on the PATH by Qt). FALSE
    // when there is no page or no opener could be started.
    static BOOL Open(LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData);
};
