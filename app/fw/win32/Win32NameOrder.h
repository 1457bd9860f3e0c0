// Win32NameOrder: the order of Windows' sorted list box, for lists sorted without a window.
#pragma once

#include "CNameOrder.h"

class Win32NameOrder : public CNameOrder {
public:
    // The comparison the list box makes: the user's locale's word sort, case ignored
    // (CompareStringW, on the text the list box shows for the bytes: Win32NameText::Shown).
    int Compare(const std::string& a, const std::string& b) const override;
};
