// The names of the Windows order table, generated from small repertoires.
#include "WindowsNameTable.h"

#include "IcuNameText.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <set>

namespace {
// The letters of Windows-1252 and Latin Extended-A, a few more of Romanian and German, and
// the ligatures.
std::vector<std::string> Letters() {
    std::vector<std::string> letters;
    for (char c = 'A'; c <= 'Z'; ++c)
        letters.push_back(std::string(1, c)), letters.push_back(std::string(1, static_cast<char>(c - 'A' + 'a')));
    for (const char* more : {"À", "Á", "Â", "Ã", "Ä", "Å", "Æ", "Ç", "È", "É", "Ê", "Ë", "Ì", "Í", "Î", "Ï",
                             "Ð", "Ñ", "Ò", "Ó", "Ô", "Õ", "Ö", "Ø", "Ù", "Ú", "Û", "Ü", "Ý", "Þ", "ß", "à",
                             "á", "â", "ã", "ä", "å", "æ", "ç", "è", "é", "ê", "ë", "ì", "í", "î", "ï", "ð",
                             "ñ", "ò", "ó", "ô", "õ", "ö", "ø", "ù", "ú", "û", "ü", "ý", "þ", "ÿ", "Ÿ", "ª",
                             "º", "ƒ", "Ș", "ș", "Ț", "ț", "ẞ", "ﬁ", "ﬂ"})
        letters.push_back(more);
    // This range fits in two UTF-8 bytes, so each letter is built by hand: the bits above the low
    // six go into the lead byte, the low six into the second. U+0141 (Ł) gives 0xC0 | 5 = C5 and
    // 0x80 | 1 = 81. The formula holds only from U+0080 to U+07FF. Ÿ (U+0178) is also in the list
    // above; WindowsNameTable drops the repeat.
    for (char32_t c = 0x100; c <= 0x17F; ++c) {
        std::string utf8 = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        letters.push_back(utf8);
    }
    return letters;
}

// Spaces, the symbols of Windows-1252, hyphens and dashes.
std::vector<std::string> Symbols() {
    std::vector<std::string> symbols;
    for (char c = ' '; c <= '~'; ++c)
        if (!(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z'))
            symbols.push_back(std::string(1, c));
    // The invisible characters, the no-break space and the soft hyphen, are written as escapes so
    // that they can be told from a plain space and a hyphen. The last four have no Windows-1252
    // byte and so get only a UTF-8 entry.
    for (const char* more : {"\u00A0", "¡", "¢", "£", "¤", "¥", "¦", "§", "¨", "©", "«", "¬", "\u00AD", "®", "¯",
                             "°", "±", "´", "µ", "¶", "·", "¸", "»", "¿", "×", "÷", "€", "‚", "„", "…", "†",
                             "‡", "ˆ", "‰", "‹", "‘", "’", "“", "”", "•", "–", "—", "˜", "™", "›", "‐", "‑",
                             "‒", "−"})
        symbols.push_back(more);
    return symbols;
}

std::vector<std::string> Digits() {
    return {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "¹", "²", "³", "¼", "½", "¾",
            "10", "09", "1a", "a1", "a 1", "2nd", "1½", "1 2", "12", "1,5", "1.5"};
}

// Two letters that differ only in their diacritics, in either place.
std::vector<std::string> AccentPairs() {
    // The 144 pairs share the base letters "ea", so only accents can set them apart: "eá" goes
    // before "éa", since the earlier accent weighs more. Pairs that differ in case alone, such as
    // "ea" and "EA", compare as equal.
    const char* es[] = {"e", "é", "è", "ê", "ë", "ē", "ė", "ę", "ě", "ĕ", "E", "É"};
    const char* as[] = {"a", "á", "à", "â", "ä", "å", "ã", "ā", "ă", "ą", "A", "Ä"};
    std::vector<std::string> pairs;
    for (const char* e : es)
        for (const char* a : as)
            pairs.push_back(std::string(e) + a);
    return pairs;
}

// Hyphens, apostrophes and dashes at every place of one word, alone and in pairs.
std::vector<std::string> Marks() {
    std::vector<std::string> names = {"coop", "co op", "co--op", "co-'op", "co'-op", "co-op-", "-co-op", "c-o-o-p",
                                      "co-opa", "coopa", "Bob's", "Bobs", "Bob’s", "Bob-s", "Bob s", "Bobs'",
                                      "Bob''s", "Bob", "Boba"};
    const std::string word = "coop";
    // The bound includes word.size(), so each mark also lands after the last letter: five places
    // for each of seven marks, from "-coop" through "co-op" to "coop-".
    for (const char* mark : {"'", "-", "–", "—", "‐", "−", "\u00AD"})
        for (std::size_t at = 0; at <= word.size(); ++at)
            names.push_back(word.substr(0, at) + mark + word.substr(at));
    return names;
}

// Names as lists hold them, with their case twins and their plain-letter look-alikes.
std::vector<std::string> Restaurants() {
    // Case twins such as "Café Zoë" and "CAFÉ ZOË" compare as equal, while the plain "Cafe Zoe"
    // differs from them by its accents alone.
    return {"Café Zoë", "CAFÉ ZOË", "café zoë", "Cafe Zoe", "Café Roma", "Cafe Roma", "Ägyptisches Haus",
            "Agyptisches Haus", "Aegyptisches Haus", "Ägypter", "Agypter", "Bistro", "Ćevapi", "Cevapi", "Čevapi",
            "Ōsaka Ramen", "Osaka Ramen", "L'Osteria", "LOsteria", "L Osteria", "La Osteria", "L’Osteria",
            "Pho-Viet", "Pho Viet", "PhoViet", "Pho–Viet", "Smørrebrød", "Smorrebrod", "Smörrebröd", "Æbleskiver",
            "Aebleskiver", "AEbleskiver", "Straße", "Strasse", "STRASSE", "Strase", "Łódź", "Lodz", "Łodz",
            "Crème Brûlée", "Creme Brulee", "CRÈME BRÛLÉE", "Ørsted", "Orsted", "Zürich", "Zurich", "Zuerich",
            "São Paulo", "Sao Paulo", "Niño", "Nino", "Ninos", "Ångström", "Angstrom", "Þingvellir",
            "Thingvellir", "Œuvre", "Oeuvre", "Ĳssel", "IJssel", "Dvořák", "Dvorak", "Šašlik", "Saslik", "Gdańsk",
            "Kraków", "Kürtőskalács", "İskender", "Iskender", "Ağa", "Aga", "Mc Donald's", "McDonald's",
            "McDonalds", "Dim Sum", "Dim-Sum", "DimSum", "7 Eleven", "99 Ranch", "#1 Pho", "(new)", "A&W",
            "A & W", "A.B.C.", "1st Stop", "Zorba", "Zoo", "éclair", "Éclair", "eclair", "apple", "fig",
            "Épicerie", "Ñandú", "Øl", "Ål", "Aal"};
}

// The names of the older differential cases: case, digits, punctuation and spaces.
std::vector<std::string> Plain() {
    // The empty name is a real entry: it counts as ASCII and stays empty when converted.
    return {"apple", "Apple", "APPLE", "banana", "Banana split", "cherry", "", " ", "  lead", "ab", "aB", "bb",
            "zebra", "Zebra", "10", "9", "2nd", "#1", "_under", "~tilde", "x,y", "cafe", "[bracket]", "Diner 10",
            "Diner 9", "co-op", "Bob's", "fig", "éclair"};
}

void AddTo(std::vector<std::string>& names, const std::vector<std::string>& more) {
    names.insert(names.end(), more.begin(), more.end());
}

// The cast matters where char is signed: bytes from 0x80 up would be negative there and pass the
// comparison. An empty text counts as ASCII.
bool IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
}  // namespace

// Converts UTF-8 to Windows-1252, or returns an empty string if any character has no byte there,
// as with the Ł of "Łódź". ICU functions do nothing once status holds an error, so the one check
// at the end covers each step.
std::string Windows1252(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open("windows-1252", &status);
    // By default ICU puts a substitute character in place of one it cannot convert. Stopping turns
    // that into an error, so a name is never changed silently into another.
    ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    // UTF-8 never has fewer bytes than the same text has UTF-16 units, so this size is enough:
    // "Café" is 5 bytes and 4 units. With ASCII text no room is left for a terminator, which ICU
    // reports as a warning that U_SUCCESS accepts.
    std::u16string wide(text.size(), u'\0');
    int32_t length = 0;
    u_strFromUTF8(wide.data(), static_cast<int32_t>(wide.size()), &length, text.data(),
                  static_cast<int32_t>(text.size()), &status);
    // Each unit gives at most one byte in this code page; the extra byte is for the terminator,
    // and the resize below cuts it off.
    std::string bytes(static_cast<std::size_t>(length) + 1, '\0');
    int32_t written = ucnv_fromUChars(converter, bytes.data(), static_cast<int32_t>(bytes.size()), wide.data(),
                                      length, &status);
    ucnv_close(converter);
    bytes.resize(U_SUCCESS(status) ? static_cast<std::size_t>(written) : 0);
    return bytes;
}

// A narrow entry must have text that Windows-1252 can hold, or its bytes come out empty.
// WindowsNameTable adds narrow entries only for ASCII names and names it has converted
// successfully.
std::string EntryBytes(const TableName& name) { return name.narrow ? Windows1252(name.text) : name.text; }

std::vector<TableName> WindowsNameTable() {
    std::vector<std::string> names;
    // Each letter stands alone, before a "z" and after an "a", so its place is tested as a whole
    // name, at the start and at the end.
    for (const std::string& letter : Letters())
        AddTo(names, {letter, letter + "z", "a" + letter});
    for (const std::string& symbol : Symbols())
        AddTo(names, {symbol, "a" + symbol + "b", symbol + "z"});
    for (const auto& group : {Digits(), AccentPairs(), Marks(), Restaurants(), Plain()})
        AddTo(names, group);
    std::vector<TableName> table;
    std::set<std::string> seen;
    // The groups overlap ("co-op" comes from both Marks and Plain), so only the first of equal
    // texts is kept. The set holds the text alone, which still lets one name have both a UTF-8 and
    // a narrow entry below.
    for (const std::string& name : names) {
        if (!seen.insert(name).second)
            continue;
        // ASCII bytes are the same in both encodings, so such a name gets this one entry, marked
        // narrow.
        table.push_back({name, IsAscii(name)});
        // Not where the code-page bytes happen to be valid UTF-8: Linux reads those as UTF-8.
        std::string narrow = Windows1252(name);
        // "é" passes: its byte E9 is not valid UTF-8 and reads back as "é", so it gets a second
        // entry. "Ã©" would not: its bytes C3 A9 read back as "é". An empty result means the name
        // has no Windows-1252 form.
        if (!IsAscii(name) && !narrow.empty() && IcuNameText(narrow) == IcuNameText(name))
            table.push_back({name, true});
    }
    return table;
}
