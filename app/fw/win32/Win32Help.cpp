// Help on Windows: where the page is found, its URL, and how it is opened.
#include "Win32Help.h"

#include "Utf16.h"
#include "Win32LateFunction.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <cwchar>

namespace {
// The shell's functions, loaded at the first F1.
HRESULT QueryAssociation(ASSOCF flags, ASSOCSTR str, LPCWSTR assoc, LPCWSTR extra, LPWSTR out, DWORD* size) {
    static auto* query = Win32LateFunction<decltype(::AssocQueryStringW)>(L"shlwapi.dll", "AssocQueryStringW");
    return query != nullptr ? query(flags, str, assoc, extra, out, size) : E_NOTIMPL;
}

HINSTANCE OpenWithShell(HWND hOwner, LPCWSTR file, LPCWSTR parameters) {
    static auto* execute = Win32LateFunction<decltype(::ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    // What ShellExecuteW itself answers when it finds no file: not started.
    return execute != nullptr ? execute(hOwner, L"open", file, parameters, nullptr, SW_SHOWNORMAL)
                              : reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(ERROR_FILE_NOT_FOUND));
}

// The path's text as UTF-8 bytes (a lone surrogate as U+FFFD: the address still opens the page).
std::string Utf8(const std::wstring& text) { return text::Utf16ToUtf8(std::u16string(text.begin(), text.end())); }

// value in hexadecimal, at least digits long, small letters or capitals.
std::wstring Hex(unsigned long long value, int digits, bool capitals) {
    const wchar_t* figures = capitals ? L"0123456789ABCDEF" : L"0123456789abcdef";
    std::wstring hex;
    for (; value != 0 || digits > 0; value >>= 4, --digits)
        hex.insert(hex.begin(), figures[value & 0xF]);
    return hex;
}

bool KeptInUrl(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           std::wcschr(L"-._~/:", byte) != nullptr;
}

// A path's URL form: forward slashes, escaped bytes; a drive's path after "file:///", a share's
// (\\server\share) after "file:".
std::wstring FileUrl(const std::wstring& path) {
    std::wstring slashed = path;
    for (wchar_t& ch : slashed)
        if (ch == L'\\')
            ch = L'/';
    std::wstring url = slashed.rfind(L"//", 0) == 0 ? L"file:" : L"file:///";
    for (unsigned char byte : Utf8(slashed)) {
        if (byte != 0 && KeptInUrl(byte)) {
            url += static_cast<wchar_t>(byte);
        } else {
            url += L"%" + Hex(byte, 2, true);
        }
    }
    return url;
}
}  // namespace

std::wstring Win32Help::FindPage(const std::wstring& directory) {
    std::wstring page = directory + L"\\" + kPageName;
    DWORD attributes = ::GetFileAttributesW(page.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {};
    return page;
}

std::wstring Win32Help::PageUrl(const std::wstring& page, UINT uCommand, ULONG_PTR dwData) {
    std::wstring url = FileUrl(page);
    if (uCommand == HELP_CONTEXT) {
        // No swprintf: it would bring the C library's wide formatting, 10 KB, for this alone.
        url += L"#0x" + Hex(dwData, 1, false);
    }
    return url;
}

// The executable of the user's web browser: what opens http URLs (on Windows 8 and later the
// user's choice, which the association query follows); empty when none is named.
std::wstring Win32Help::DefaultBrowser() {
    wchar_t executable[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    if (FAILED(QueryAssociation(ASSOCF_NOTRUNCATE, ASSOCSTR_EXECUTABLE, L"http", L"open", executable, &size)))
        return {};
    return executable;
}

BOOL Win32Help::Open(HWND hOwner, const std::wstring& directory, UINT uCommand, ULONG_PTR dwData) {
    std::wstring page = FindPage(directory);
    if (page.empty())
        return FALSE;
    std::wstring browser = DefaultBrowser();
    if (!browser.empty()) {
        std::wstring quotedUrl = L"\"" + PageUrl(page, uCommand, dwData) + L"\"";
        if (Started(OpenWithShell(hOwner, browser.c_str(), quotedUrl.c_str())))
            return TRUE;
    }
    return Started(OpenWithShell(hOwner, page.c_str(), nullptr)) ? TRUE : FALSE;
}

std::wstring Win32Help::ExecutableDirectory() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L"\\/"));
}
