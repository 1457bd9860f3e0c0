// CNameOrder: how a sorted list box ranks two entries. The portable list-box model asks it at
// every step of its search; a binding supplies the comparison of its platform's locale.
#pragma once

#include <string>

class CNameOrder {
public:
    virtual ~CNameOrder() = default;

    // Negative when a goes before b, 0 when the box takes them as equal (an added entry then
    // goes before the one it equals), positive when a goes after b. Case is ignored.
    // This base order knows no locale: ASCII letters without regard to case, after digits,
    // after the other ASCII characters; every other byte after all of ASCII.
    virtual int Compare(const std::string& a, const std::string& b) const;

    // The order of a box that no binding has given one.
    static const CNameOrder& Plain();
};

// The order of the binding's sorted list boxes (each binding has its own: the locale's word
// sort on Windows and Qt, Plain() without a toolkit), for lists sorted without a window.
const CNameOrder& AfxGetNameOrder();
