// UTF-8 paths to and from the UTF-16 of Windows' wide calls, and the long form of a path.
#include "WidePath.h"

#include "Utf16.h"
#include "WindowsError.h"

#include <windows.h>

namespace os {
namespace {
// The longest path Windows' calls take in the ordinary form (a folder's: MAX_PATH less room
// for a file name of 8.3).
constexpr std::size_t kLongestPlainPath = MAX_PATH - 12;

ini::Status Utf16Of(const std::string& text, std::wstring& wide) {
    std::u16string units;
    bool converted = text::Utf8ToUtf16(text, units, nullptr);  // a path's bytes must all be UTF-8
    wide.assign(units.begin(), units.end());
    return converted ? ini::Status() : ini::Status::Failed(EILSEQ);
}

// The full path of wide (its separators and dots resolved, as the \\?\ form takes none), in
// that form.
ini::Status LongForm(std::wstring& wide) {
    DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return FailureOf(::GetLastError());
    std::wstring full(size, L'\0');
    DWORD length = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size)
        return FailureOf(::GetLastError());
    full.resize(length);
    if (full.compare(0, 4, L"\\\\?\\") == 0)
        wide = full;
    else if (full.compare(0, 2, L"\\\\") == 0)
        wide = L"\\\\?\\UNC\\" + full.substr(2);
    else
        wide = L"\\\\?\\" + full;
    return {};
}
}  // namespace

ini::Status SystemPath(const std::string& path, std::wstring& wide) {
    ini::Status converted = Utf16Of(path, wide);
    if (!converted || wide.size() < kLongestPlainPath || wide.compare(0, 4, L"\\\\?\\") == 0)
        return converted;
    return LongForm(wide);
}

ini::Status ProgramText(const wchar_t* units, std::size_t count, std::string& text) {
    std::u16string wide(units, units + count);
    return text::Utf16ToUtf8(wide.data(), wide.size(), text, true) ? ini::Status() : ini::Status::Failed(EILSEQ);
}

}  // namespace os
