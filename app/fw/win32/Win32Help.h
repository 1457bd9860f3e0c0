// Help on Windows: the program's help page beside the executable, opened in the user's browser
// at the section of a help context. Windows 10 and 11 have no WinHelp viewer; this stands in for
// it behind WinHelpA.
#pragma once

#include "Win32Platform.h"

#include <string>

class Win32Help {
public:
    // The page's file name, beside the executable (the build and the packages put it there).
    static constexpr const wchar_t* kPageName = L"help.html";

    // The page in `directory`, or empty when it is not a file there.
    static std::wstring FindPage(const std::wstring& directory);
    // The page's file: URL, its path in UTF-8 with every byte but letters, digits and -._~/:
    // escaped; for HELP_CONTEXT its fragment names the context's section in hexadecimal, as a
    // help map writes it ("#0x20066"), else the page opens at its top.
    static std::wstring PageUrl(const std::wstring& page, UINT uCommand, ULONG_PTR dwData);
    // Opens the page found in `directory`: the URL handed to the web browser the system names
    // for http, which keeps the fragment (the shell's own opening of a file: URL does not: it
    // looks for a file named with the fragment, or drops it); without such a browser, the page
    // through its file type, at its top. FALSE when there is no page or nothing could be started.
    static BOOL Open(HWND hOwner, const std::wstring& directory, UINT uCommand, ULONG_PTR dwData);
    // The running executable's directory, in UTF-16 whatever the code page.
    static std::wstring ExecutableDirectory();

private:
    static std::wstring DefaultBrowser();
    static bool Started(HINSTANCE result) { return reinterpret_cast<INT_PTR>(result) > 32; }
};
