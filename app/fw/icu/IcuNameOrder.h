// IcuNameOrder: the Qt binding's order of list-box entries, the one Windows' sorted list box
// gives in a Western European locale (its word sort with case ignored), through ICU's collator.
#pragma once

#include "CNameOrder.h"

#include <string>

struct UCollator;

class IcuNameOrder : public CNameOrder {
public:
    // Letters with diacritics next to their base letter (diacritics break ties between names
    // equal in their letters), ligatures as their letters (ae, oe, ss, th, ij), case ignored;
    // spaces and symbols before digits, digits before letters. Hyphens, apostrophes and dashes
    // count only between names that are otherwise equal. Names are read as IcuNameText reads
    // them, so UTF-8 and Windows-1252 entries sort among each other.
    int Compare(const std::string& a, const std::string& b) const override;

    static const IcuNameOrder& Instance();

private:
    // Opened at the first comparison, so that a start-up that only loads the list never loads
    // ICU's collation data.
    static UCollator* Collator();
};
