// The INI section functions with the Windows contract: reading a section into a block, and
// replacing a section whole through a new file renamed over the old one.
#include "IniSection.h"

#include "IniFileReplace.h"
#include "IniReading.h"
#include "IniSectionBlock.h"
#include "IniWritePlan.h"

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
    std::FILE* file = section && path ? OpenRegularFile(path) : nullptr;
    if (file) {
        ReadSection(file, section, size, out);
        std::fclose(file);
    }
    return out.Finish();
}

BOOL WriteSection(LPCSTR section, LPCSTR block, LPCSTR path) {
    if (section == nullptr || path == nullptr)
        return FALSE;
    std::string target = WriteTarget(path);
    bool exists = false;
    if (!MayReplace(target, exists))
        return FALSE;
    std::FILE* old = exists ? OpenRegularFile(target) : nullptr;
    if (exists && !old)
        return FALSE;
    SectionPlace place = PlaceInNewFile();
    std::string temp;
    if (!old || FindSection(old, section, place))
        temp = WriteFileBeside(target, old, PlanNewText(place, section, block));
    // Windows renames nothing over a file that is still open.
    if (old)
        std::fclose(old);
    return !temp.empty() && PutInPlace(temp, target) ? TRUE : FALSE;
}

}  // namespace ini
