// The program's paths and names at Windows' wide calls. Inside the program a path is UTF-8 (in
// std::string and CString alike); it becomes UTF-16 only here, at the system call, and what the
// system gives back becomes UTF-8 again. Nothing goes through the ANSI code page, so a folder
// outside it (Обед, 昼食) is named exactly, and no letter is swapped for a look-alike (Łodz
// stays apart from Lodz).
#pragma once

#include "StoreStatus.h"

#include <string>

namespace os {

// path as the system's wide calls take it; past what Windows' calls take without it, as a full
// path in the \\?\ form (\\?\UNC\ for a share). EILSEQ when path is not UTF-8.
ini::Status SystemPath(const std::string& path, std::wstring& wide);
// UTF-16 from the system as the program's UTF-8; a lone surrogate (which no UTF-8 can name)
// is EILSEQ.
ini::Status ProgramText(const wchar_t* units, std::size_t count, std::string& text);

}  // namespace os
