// Win32NameOrder: the order of Windows' sorted list box.
#include "Win32NameOrder.h"

#include "Win32Platform.h"

int Win32NameOrder::Compare(const std::string& a, const std::string& b) const {
    int result = ::CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()), b.data(),
                                  static_cast<int>(b.size()));
    return result == 0 ? CNameOrder::Compare(a, b) : result - CSTR_EQUAL;
}

const CNameOrder& AfxGetNameOrder() {
    static const Win32NameOrder order;
    return order;
}
