// The failure text of the portable profile functions, which leave their reason in errno.
#include "ProfileError.h"

#include <cerrno>
#include <cstring>

CString AfxGetProfileErrorText() { return CString(std::strerror(errno)); }
