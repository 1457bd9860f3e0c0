// The list file's reader where the system has no INI functions of its own: the portable one.
#include "IniSection.h"

namespace ini {

SectionRead ReadSection(LPCSTR section, LPSTR block, DWORD size, const std::string& path) {
    return GetSection(section, block, size, path);
}

}  // namespace ini
