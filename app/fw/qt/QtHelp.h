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
    // Hands the page's URL to the desktop's opener (xdg-open, found on the PATH). FALSE when
    // there is no page, no opener could be started, or the opener failed (see RunOpener).
    static BOOL Open(LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData);
    // Runs `xdg-open url` and waits for its exit status, at most kOpenerWait: true when it
    // succeeded or still runs then (an opener may run the browser itself until it is closed),
    // false when it could not be started or ended with a failure (no browser for the page).
    // Meanwhile the window paints, and input waits for the running handler's end.
    static bool RunOpener(const QUrl& url);
    static constexpr int kOpenerWaitMs = 2000;
};
