// IcuNameRules: the tailoring of ICU's order that gives Windows' word sort, and the collator
// built from it; the build keeps an image of that collator in the program.
#include "IcuNameRules.h"

#include <string>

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

}  // namespace

void IcuSetNameCollatorStrength(UCollator* collator) {
    UErrorCode status = U_ZERO_ERROR;
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
}

UCollator* IcuBuildNameCollator() {
    std::u16string rules = std::u16string(kSymbolRules) + kLetterRules;
    UParseError where{};
    UErrorCode status = U_ZERO_ERROR;
    UCollator* built = ucol_openRules(rules.data(), static_cast<int32_t>(rules.size()), UCOL_ON, UCOL_SECONDARY,
                                      &where, &status);
    if (U_FAILURE(status)) {
        ucol_close(built);
        return nullptr;
    }
    return built;
}

std::vector<unsigned char> IcuCollatorImage(const UCollator* collator) {
    UErrorCode status = U_ZERO_ERROR;
    std::vector<unsigned char> image(static_cast<std::size_t>(ucol_cloneBinary(collator, nullptr, 0, &status)));
    status = U_ZERO_ERROR;
    ucol_cloneBinary(collator, image.data(), static_cast<int32_t>(image.size()), &status);
    return U_SUCCESS(status) ? image : std::vector<unsigned char>();
}
