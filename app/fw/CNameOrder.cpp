// CNameOrder: the list box's ranking of entries; the plain one compares bytes.
#include "CNameOrder.h"

#include "AsciiCase.h"

#include <algorithm>

namespace {
// Symbols before digits, digits before letters, as a Windows list box keeps ASCII names.
int SortRank(unsigned char ch) {
    ch = FoldAsciiCase(ch);
    if (ch >= 'a' && ch <= 'z')
        return 0x200 + ch;
    if (ch >= '0' && ch <= '9')
        return 0x100 + ch;
    if (ch >= 0x80)
        return 0x300 + ch;
    return ch;
}
}  // namespace

int CNameOrder::Compare(const std::string& a, const std::string& b) const {
    std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        int diff = SortRank(static_cast<unsigned char>(a[i])) - SortRank(static_cast<unsigned char>(b[i]));
        if (diff != 0)
            return diff;
    }
    return (a.size() > b.size()) - (a.size() < b.size());
}

const CNameOrder& CNameOrder::Plain() {
    static const CNameOrder plain;
    return plain;
}
