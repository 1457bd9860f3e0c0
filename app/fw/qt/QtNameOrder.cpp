// QtNameOrder: Windows' word sort with case ignored, as an ICU collator tailored to its tables.
#include "QtNameOrder.h"

#include "QtNameText.h"

#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>

#include <memory>
#include <vector>

namespace {
// Windows ranks the symbols of its code pages in an order of its own, all before the digits.
// ICU's root order places them differently, so they are listed here in Windows' order; each
// follows the one before it (<<< marks one that Windows takes as equal to it).
const char16_t kSymbolRules[] =
    u"&' '<\u00A0<'\t'<'!'<'\"'<'#'<'$'<'%'<'&'<'('<')'<'*'<','<'.'<'/'<':'<';'<'?'<'@'"
    u"<'['<'\\'<']'<'^'<<<\u02C6<'_'<'`'<'{'<'|'<'}'<'~'<\u00A1<\u00A6<\u00A8<\u00AF"
    u"<\u00B4<\u00B8<\u00BF<\u02DC<\u2018<\u2019<\u201A<\u201C<\u201D<\u201E<\u2039<\u203A"
    u"<\u00A2<\u00A3<\u00A4<\u00A5<\u20AC<'+'<'<'<'='<'>'<\u00B1<\u00AB<\u00BB<\u00D7"
    u"<\u00F7<\u00A7<\u00A9<\u00AC<\u00AE<\u00B0<\u00B5<\u00B6<\u00B7<\u2026<\u2020<\u2021"
    u"<\u2022<\u2030";

// Windows' weights for letters where ICU's differ. Diacritics rank acute, grave, dot, middle
// dot, circumflex, diaeresis, caron, breve, macron, tilde, ring, ogonek, cedilla, double acute,
// then the letters drawn with a stroke (d h, l, o), a hook (f), an apostrophe (n), a comma
// below, and eth; ª º ı ĸ rank before all of them. Letters that ICU does not decompose stand
// for their base letter followed by a mark that takes their place in that ranking. Fractions
// fall between 0 and 1, superscript digits after their digit; the ligatures and thorn are
// their letters; eng, long s, the trade mark sign and t with stroke are letters of their own.
const char16_t kLetterRules[] =
    u"&0<\u00BC<\u00BD<\u00BE &1<<\u00B9 &2<<\u00B2 &3<<\u00B3"
    u"&[before 2]\u0301<<\u0331<<\u0332"
    u"&\u0301<<\u0300<<\u0307<<\u0358<<\u0302<<\u0308<<\u030C<<\u0306<<\u0304<<\u0303<<\u030A"
    u"<<\u0328<<\u0327<<\u030B<<\u0335<<\u0337<<\u0338<<\u0321<<\u02BC<<\u0326<<\u0336"
    u"&a\u0331<<<\u00AA &o\u0331<<<\u00BA &i\u0332<<<\u0131 &k\u0332<<<\u0138"
    u"&l\u0358<<<\u0140<<<\u013F &d\u0335<<<\u0111<<<\u0110 &h\u0335<<<\u0127<<<\u0126"
    u"&l\u0337<<<\u0142<<<\u0141 &o\u0338<<<\u00F8<<<\u00D8 &f\u0321<<<\u0192"
    u"&n\u02BC<<<\u0149 &d\u0336<<<\u00F0<<<\u00D0"
    u"&ae<<<\u00E6<<<\u00C6 &oe<<<\u0153<<<\u0152 &ss<<<\u00DF<<<\u1E9E &th<<<\u00FE<<<\u00DE"
    u"&ij<<<\u0133<<<\u0132 &fi<<<\uFB01 &fl<<<\uFB02"
    u"&n<\u014B<<<\u014A &s<\u017F &t<\u2122<\u0167<<<\u0166";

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
    for (char16_t ch : QtNameText(bytes)) {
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

int QtNameOrder::Compare(const std::string& a, const std::string& b) const {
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

const QtNameOrder& QtNameOrder::Instance() {
    static const QtNameOrder order;
    return order;
}

// Case is a tertiary difference in ICU, so comparing to the secondary strength ignores it.
UCollator* QtNameOrder::Collator() {
    static std::unique_ptr<UCollator, CollatorClose> collator = [] {
        std::u16string rules = std::u16string(kSymbolRules) + kLetterRules;
        UParseError where{};
        UErrorCode status = U_ZERO_ERROR;
        UCollator* built = ucol_openRules(rules.data(), static_cast<int32_t>(rules.size()), UCOL_ON,
                                          UCOL_SECONDARY, &where, &status);
        return std::unique_ptr<UCollator, CollatorClose>(U_SUCCESS(status) ? built : nullptr);
    }();
    return collator.get();
}
