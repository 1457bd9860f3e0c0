// What Windows' own profile reader found when it gave nothing, from GetLastError.
#include "Win32Platform.h"

#include "ProfileReadError.h"

#include <string>

void AfxClearProfileReadError() { ::SetLastError(ERROR_SUCCESS); }

bool AfxProfileSectionIsMissing() {
    DWORD error = ::GetLastError();
    return error == ERROR_SUCCESS || error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool AfxProfileSectionWasCutShort() { return false; }

CString AfxGetProfileReadErrorText() {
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
