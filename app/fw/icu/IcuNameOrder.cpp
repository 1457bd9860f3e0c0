// IcuNameOrder: Windows' word sort with case ignored, as an ICU collator tailored to its tables.
#include "IcuNameOrder.h"

#include "IcuNameRules.h"
#include "IcuNameText.h"

#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>

#include <memory>
#include <span>
#include <vector>

namespace {
// Windows' word sort passes over hyphens, apostrophes and dashes; between names that are
// otherwise equal it compares them by where they stand and then by this weight. The soft
// hyphen counts nowhere (weight 0).
int TieWeight(char16_t ch) {
    switch (ch) {
    case u'\'': return 0x80;
    case u'-': return 0x82;
    case u'\u2212': return 0x83;  // minus sign
    case u'\u2010': return 0x84;  // hyphen
    case u'\u2011': return 0x85;  // non-breaking hyphen
    case u'\u2012': return 0x88;  // figure dash
    case u'\u2013': return 0x89;  // en dash
    case u'\u2014': return 0x90;  // em dash
    case u'\u00AD': return 0;     // soft hyphen
    default: return -1;
    }
}

// A name as the collator sees it, with what only breaks ties taken out.
struct SortText {
    std::u16string letters;
    struct Mark {
        std::size_t at;  // index into letters: the mark stands before letters[at]
        int weight;
    };
    std::vector<Mark> marks;
};

SortText Split(const std::string& bytes) {
    SortText split;
    for (char16_t ch : IcuNameText(bytes)) {
        int weight = TieWeight(ch);
        if (weight < 0)
            split.letters.push_back(ch);
        else if (weight > 0)
            split.marks.push_back({split.letters.size(), weight});
    }
    return split;
}

struct CollatorClose {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};

// The primary weights (letters, digits, symbols; not diacritics) of text's first length units.
int PrimariesIn(UCollator* collator, const std::u16string& text, std::size_t length) {
    UErrorCode status = U_ZERO_ERROR;
    UCollationElements* elements = ucol_openElements(collator, text.data(), static_cast<int32_t>(length), &status);
    int primaries = 0;
    for (int32_t element = ucol_next(elements, &status); U_SUCCESS(status) && element != UCOL_NULLORDER;
         element = ucol_next(elements, &status))
        primaries += ucol_primaryOrder(element) != 0;
    ucol_closeElements(elements);
    return primaries;
}

// Between names equal but for their hyphens and apostrophes: the one without goes first; else,
// mark by mark, the one whose mark stands later in the name, then the lighter mark.
int CompareTies(UCollator* collator, const SortText& a, const SortText& b) {
    for (std::size_t i = 0; i < a.marks.size() && i < b.marks.size(); ++i) {
        int placeA = PrimariesIn(collator, a.letters, a.marks[i].at);
        int placeB = PrimariesIn(collator, b.letters, b.marks[i].at);
        if (placeA != placeB)
            return placeB - placeA;
        if (a.marks[i].weight != b.marks[i].weight)
            return a.marks[i].weight - b.marks[i].weight;
    }
    return (a.marks.size() > b.marks.size()) - (a.marks.size() < b.marks.size());
}
}  // namespace

int IcuNameOrder::Compare(const std::string& a, const std::string& b) const {
    UCollator* collator = Collator();
    if (collator == nullptr)
        return CNameOrder::Compare(a, b);  // ICU's data is missing: bytes, as with no locale
    SortText splitA = Split(a);
    SortText splitB = Split(b);
    UCollationResult order =
        ucol_strcoll(collator, splitA.letters.data(), static_cast<int32_t>(splitA.letters.size()),
                     splitB.letters.data(), static_cast<int32_t>(splitB.letters.size()));
    if (order != UCOL_EQUAL)
        return order;
    return CompareTies(collator, splitA, splitB);
}

const CNameOrder& AfxGetNameOrder() { return IcuNameOrder::Instance(); }

const IcuNameOrder& IcuNameOrder::Instance() {
    static const IcuNameOrder order;
    return order;
}

// The collator comes from the image that the build made of it, which opens far faster than the
// rules build (docs/architecture.md, "What it costs"; bench/listbox prints the first Add). An ICU
// that cannot read the image (another version) builds it from the rules.
UCollator* IcuNameOrder::Collator() {
    static std::unique_ptr<UCollator, CollatorClose> root = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<UCollator, CollatorClose>(ucol_open("", &status));
    }();
    static std::unique_ptr<UCollator, CollatorClose> collator = [] {
        std::span<const unsigned char> image = IcuNameOrderImage();
        UErrorCode status = U_ZERO_ERROR;
        UCollator* opened = root ? ucol_openBinary(image.data(), static_cast<int32_t>(image.size()), root.get(), &status) : nullptr;
        if (opened == nullptr || U_FAILURE(status)) {
            ucol_close(opened);
            return std::unique_ptr<UCollator, CollatorClose>(IcuBuildNameCollator());
        }
        IcuSetNameCollatorStrength(opened);
        return std::unique_ptr<UCollator, CollatorClose>(opened);
    }();
    return collator.get();
}
