// The Wine session the Windows tests run in is a Western Windows, whatever the machine's locale:
// the ANSI code page Windows-1252 and the user locale English (United States).
#include "Win32Platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {
TEST(CodePage, TheSessionIsAWesternWindows) {
    std::printf("GetACP() = %u, GetOEMCP() = %u, GetUserDefaultLCID() = 0x%04lx\n", GetACP(), GetOEMCP(),
                static_cast<unsigned long>(GetUserDefaultLCID()));
    EXPECT_EQ(GetACP(), 1252u);
    EXPECT_EQ(GetUserDefaultLCID(), static_cast<LCID>(MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT)));
}

// The folder names of the Unix side are UTF-8, so that a folder Windows names "Café" or "昼食"
// is the folder of that name on Linux.
TEST(CodePage, FolderNamesReachTheUnixSideAsUtf8) {
    wchar_t temp[MAX_PATH] = {};
    ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
    std::wstring folder = std::wstring(temp) + L"Caf\u00E9 \u663C\u98DF " + std::to_wstring(GetCurrentProcessId());
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    // Wine's own path conversion, exported for programs that know they run under Wine.
    using UnixNameOf = char*(CDECL*)(LPCWSTR);
    auto unixNameOf = reinterpret_cast<UnixNameOf>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (unixNameOf == nullptr) {
        RemoveDirectoryW(folder.c_str());
        GTEST_SKIP() << "not under Wine";
    }
    char* name = unixNameOf(folder.c_str());
    ASSERT_NE(name, nullptr);
    std::string unixName = name;
    HeapFree(GetProcessHeap(), 0, name);
    EXPECT_NE(unixName.find("Caf\xC3\xA9 \xE6\x98\xBC\xE9\xA3\x9F"), std::string::npos) << unixName;
    RemoveDirectoryW(folder.c_str());
}
}  // namespace
