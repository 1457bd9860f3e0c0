// Fuzzes the round trip: names that the format can hold, saved into any existing file, load
// back as the same names in the same order. The existing file's bytes may hold runs (0x01, a
// byte, a count) that stand for that byte repeated, so that files reach far past 4 KiB and the
// 20 KiB block: headers padded with thousands of blanks, long comments and entries.
#include "FuzzFile.h"
#include "Globals.h"
#include "fw/CListBox.h"
#include "fw/WindowStyles.h"
#include "RestaurantList.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
void Require(bool condition) {
    if (!condition)
        std::abort();
}

// What the format can hold: no NUL, CR, LF or ',' in a name, at most 255 bytes each, no blank
// at the very start or end of the line (the reader trims those), the whole within one line.
// In a UTF-16 file only ASCII keeps its bytes (the rest is text, converted), so there the names
// are kept to ASCII.
std::vector<std::string> HoldableNames(const std::string& text, bool asciiOnly) {
    std::vector<std::string> names(1);
    for (char ch : text) {
        bool held = !asciiOnly || static_cast<unsigned char>(ch) < 0x80;
        if (ch == ',')
            names.emplace_back();
        else if (held && ch != '\0' && ch != '\r' && ch != '\n' && names.back().size() < 255)
            names.back().push_back(ch);
    }
    std::size_t line = 5;
    for (std::size_t i = 0; i < names.size(); ++i) {
        line += names[i].size() + 1;
        if (line > 20478) {
            names.resize(i);
            break;
        }
    }
    if (!names.empty()) {
        std::size_t first = names.front().find_first_not_of(" \t");
        names.front().erase(0, first == std::string::npos ? names.front().size() : first);
        names.back().erase(names.back().find_last_not_of(" \t") + 1);
    }
    return names;
}

bool IsUtf16(const std::string& file) {
    return file.size() >= 2 && ((file[0] == '\xFF' && file[1] == '\xFE') || (file[0] == '\xFE' && file[1] == '\xFF'));
}

// The existing file: runs expanded, at most 512 KiB, so that any list still fits beside it
// within the part of a file that the reader reads.
std::string ExistingFile(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kRunByte = 0x01, kRunUnit = 128, kMostBytes = 512 * 1024;
    std::string file;
    for (std::size_t i = 0; i < size && file.size() < kMostBytes; ++i) {
        if (data[i] == kRunByte && i + 2 < size) {
            file.append((data[i + 2] + 1u) * kRunUnit, static_cast<char>(data[i + 1]));
            i += 2;
        } else {
            file.push_back(static_cast<char>(data[i]));
        }
    }
    file.resize(std::min(file.size(), kMostBytes));
    return file;
}

void Fill(CListBox& list, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        list.InsertString(-1, name.c_str());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte says how much of the rest is the existing file; the remainder is the names.
    std::size_t fileBytes = size > 0 ? std::min<std::size_t>(data[0] * 8u, size - 1) : 0;
    std::string existing = ExistingFile(data + (size > 0 ? 1 : 0), fileBytes);
    WriteFuzzFile(reinterpret_cast<const std::uint8_t*>(existing.data()), existing.size());
    const char* text = reinterpret_cast<const char*>(data) + 1 + fileBytes;
    std::vector<std::string> names =
        HoldableNames(size > 0 ? std::string(text, size - 1 - fileBytes) : "", IsUtf16(existing));
    g_strIniPath = FuzzFilePath().c_str();
    CWnd owner;
    CListBox before;
    before.Create(LBS_SORT);
    CLoadedList snapshot = LoadRestaurantList(before);  // as the window loaded it
    before.DestroyWindow();
    CListBox saved;
    saved.Create(LBS_SORT);
    Fill(saved, names);
    Require(SaveRestaurantList(&owner, saved, snapshot));
    saved.DestroyWindow();

    CListBox loaded;
    loaded.Create(LBS_SORT);
    LoadRestaurantList(loaded);
    bool onlyEmpty = names.size() == 1 && names[0].empty();
    Require(loaded.GetCount() == (onlyEmpty ? 0 : static_cast<int>(names.size())));
    for (int i = 0; i < loaded.GetCount(); ++i) {
        CString name;
        loaded.GetText(i, name);
        Require(name.Bytes() == names[static_cast<std::size_t>(i)]);
    }
    loaded.DestroyWindow();
    return 0;
}
