// Win32NameOrder: the order of Windows' sorted list box.
#include "Win32NameOrder.h"

#include "Win32NameText.h"

int Win32NameOrder::Compare(const std::string& a, const std::string& b) const {
    std::wstring first = Win32NameText::Shown(a);
    std::wstring second = Win32NameText::Shown(b);
    int result = ::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, first.data(), static_cast<int>(first.size()),
                                  second.data(), static_cast<int>(second.size()));
    // CompareStringW returns 1, 2 or 3, so taking off CSTR_EQUAL (2) gives -1, 0 or 1; its 0 means
    // failure, not equality, and the base class's order decides instead.
    return result == 0 ? CNameOrder::Compare(a, b) : result - CSTR_EQUAL;
}

const CNameOrder& AfxGetNameOrder() {
    static const Win32NameOrder order;
    return order;
}
