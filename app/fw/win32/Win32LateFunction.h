// Win32LateFunction: a function of a system DLL that only some commands need (the shell's for
// F1, COM's for screen readers), looked up when it is first needed, so that starting the program
// loads no more DLLs than its window does. The executable's import table names none of them.
#pragma once

#include "Win32Platform.h"

// The function `name` of the system DLL `dll` (loaded from the system folder alone, or, with
// kAsManifestSays, in the version the program's manifest names: the common controls' 6), typed
// as Function (the declaration's type: decltype(::ShellExecuteW)); nullptr when either is
// missing.
constexpr DWORD kAsManifestSays = 0;
template <class Function>
Function* Win32LateFunction(const wchar_t* dll, const char* name, DWORD search = LOAD_LIBRARY_SEARCH_SYSTEM32) {
    HMODULE module = ::LoadLibraryExW(dll, nullptr, search);
    if (module == nullptr)
        return nullptr;
    // Through the generic function type, which converts to any other without a warning.
    auto generic = reinterpret_cast<void (*)()>(::GetProcAddress(module, name));
    return reinterpret_cast<Function*>(generic);
}
