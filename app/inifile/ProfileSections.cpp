// The section functions under their Windows names, over the store's reader and writer.
#include "ProfileSections.h"

ini::SectionRead GetPrivateProfileSectionA(LPCSTR lpAppName, LPSTR lpReturnedString, DWORD nSize,
                                           const std::string& fileName) {
    return ini::GetSection(lpAppName, lpReturnedString, nSize, fileName);
}

ini::Status WritePrivateProfileSectionA(LPCSTR lpAppName, LPCSTR lpString, const std::string& fileName) {
    return ini::WriteSection(lpAppName, lpString, fileName);
}
