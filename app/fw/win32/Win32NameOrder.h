// Win32NameOrder: the order of Windows' sorted list box, for lists sorted without a window.
#pragma once

#include "CNameOrder.h"

class Win32NameOrder : public CNameOrder {
public:
    // The comparison the list box makes: the user's locale's word sort, case ignored
    // (CompareStringA, the bytes read in the ANSI code page).
    int Compare(const std::string& a, const std::string& b) const override;
};
