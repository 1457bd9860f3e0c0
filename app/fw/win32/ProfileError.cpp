// The failure text of the system's profile functions: GetLastError in the system's words.
#include "Win32Platform.h"

#include "ProfileError.h"

#include <string>

CString AfxGetProfileErrorText() {
    DWORD error = ::GetLastError();
    char text[512] = {};
    DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                    text, sizeof text, nullptr);
    std::string words(text, length);
    // The system's sentence ends in a full stop and a line end; the caller places it.
    while (!words.empty() && (words.back() == '\r' || words.back() == '\n' || words.back() == ' '))
        words.pop_back();
    if (!words.empty() && words.back() == '.')
        words.pop_back();
    if (words.empty())
        words = "Error " + std::to_string(error);
    return CString(words.c_str());
}
