// Fuzzes loading: any list file gives a bounded list, and saving that list and loading it
// again gives the same list whenever the format can hold it.
#include "FuzzFile.h"
#include "Globals.h"
#include "fw/CListBox.h"
#include "Utf16Text.h"
#include "fw/WindowStyles.h"
#include "RestaurantList.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {
void Require(bool condition) {
    if (!condition)
        std::abort();
}

std::vector<std::string> LoadList(CLoadedList* pLoaded = nullptr) {
    CListBox list;
    list.Create(LBS_SORT);
    CLoadedList loaded = LoadRestaurantList(list);
    if (pLoaded)
        *pLoaded = loaded;
    Require(list.GetCurSel() == LB_ERR);
    std::vector<std::string> names;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString name;
        list.GetText(i, name);
        names.push_back(name.Bytes());
    }
    list.DestroyWindow();
    return names;
}

bool SaveList(const std::vector<std::string>& names, CLoadedList loaded) {
    CListBox list;
    list.Create(LBS_SORT);
    for (const std::string& name : names)
        list.InsertString(-1, name.c_str());
    CWnd owner;
    bool saved = SaveRestaurantList(&owner, list, loaded);
    list.DestroyWindow();
    return saved;
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

// What a save can give back: not the one empty name alone, and no blank at the very start or
// end of the line (the reader trims those; a first line without "Items=" can leave them in the
// names loaded).
bool FormatHolds(const std::vector<std::string>& names) {
    if (names.size() == 1 && names[0].empty())
        return false;
    return names.empty() || ((names.front().empty() || !IsBlank(names.front().front())) &&
                             (names.back().empty() || !IsBlank(names.back().back())));
}
// The names as a save stores them: a UTF-16 file holds text, so a name that is not valid UTF-8
// (the blind skip of the first six bytes can cut into a character) comes back as the text the
// window showed (its bytes read as Windows-1252), in UTF-8.
std::vector<std::string> AsSavedIn(const std::uint8_t* data, std::size_t size, std::vector<std::string> names) {
    if (!ini::IsUtf16(ini::FileTextOf(reinterpret_cast<const char*>(data), size)))
        return names;
    for (std::string& name : names)
        name = text::Utf16ToUtf8(text::Utf8ToUtf16(name));
    return names;
}

bool LineFits(const std::vector<std::string>& names) {
    std::size_t line = 6;
    for (const std::string& name : names)
        line += name.size() + 1;
    return line <= 20478 + 1;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteFuzzFile(data, size);
    g_strIniPath = FuzzFilePath().c_str();
    CLoadedList snapshot;
    std::vector<std::string> loaded = LoadList(&snapshot);
    std::size_t bytes = 0;
    for (const std::string& name : loaded) {
        Require(name.find_first_of(std::string(",\r\n", 3)) == std::string::npos);
        bytes += name.size() + 1;
    }
    Require(bytes <= 20480 - 6);
    Require(SaveList(loaded, snapshot));
    std::vector<std::string> expected = AsSavedIn(data, size, loaded);
    if (FormatHolds(expected) && LineFits(expected))
        Require(LoadList() == expected);
    return 0;
}
