// The INI section functions with the Windows contract: reading a section into a block, and
// replacing a section whole in the file (FileRewrite.h).
#include "IniSection.h"

#include "FileRewrite.h"
#include "IniReading.h"
#include "IniSectionBlock.h"
#include "IniWritePlan.h"

#include <cerrno>
#include <string>

namespace ini {

DWORD GetSection(LPCSTR section, LPSTR block, DWORD size, LPCSTR path) {
    if (block == nullptr || size == 0)
        return 0;
    if (size == 1) {
        block[0] = '\0';
        return 0;
    }
    SectionBlock out(block, size);
    errno = EINVAL;
    std::FILE* file = section && path ? OpenRegularFile(path) : nullptr;
    if (file) {
        bool read = ReadSection(file, section, size, out);
        int readError = errno;
        std::fclose(file);
        errno = read ? 0 : readError;
    }
    return out.Finish();
}

BOOL WriteSection(LPCSTR section, LPCSTR block, LPCSTR path) {
    if (section == nullptr || path == nullptr) {
        errno = EINVAL;
        return FALSE;
    }
    auto plan = [&](std::FILE* old, NewText& text) { return PlanSectionWrite(old, section, block, text); };
    return RewriteFile(WriteTarget(path), plan) ? TRUE : FALSE;
}

}  // namespace ini
