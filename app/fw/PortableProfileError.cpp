// The failure text of the portable profile functions, which leave their reason in errno.
#include "ProfileError.h"

#include <cerrno>
#include <cstring>

CString AfxGetProfileErrorText() { return CString(std::strerror(errno)); }

void AfxClearProfileError() { errno = 0; }

bool AfxProfileSectionIsMissing() { return errno == 0 || errno == ENOENT || errno == ENOTDIR; }

bool AfxProfileSectionWasCutShort() { return errno == EFBIG; }
