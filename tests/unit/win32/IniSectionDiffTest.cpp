// The portable INI section functions against Windows' own (GetPrivateProfileSectionA,
// WritePrivateProfileSectionA; for UTF-16 files GetPrivateProfileSectionW, whose text the
// portable reader gives in UTF-8) on the same generated files: the same blocks and counts
// read, the same sections found after a write.
#include "Win32Platform.h"

#include "IniSection.h"
#include "Utf16Text.h"
#include "LiteralBytes.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
using Lines = std::vector<std::string>;

struct Read {
    DWORD count;
    std::string block;  // the bytes up to the size given
    friend bool operator==(const Read&, const Read&) = default;
};

std::string Printable(const std::string& bytes) {
    std::string out;
    for (unsigned char ch : bytes) {
        if (ch == '\0') out += "\\0";
        else if (ch == '\r') out += "\\r";
        else if (ch == '\n') out += "\\n";
        else if (ch == '\t') out += "\\t";
        else out += static_cast<char>(ch);
    }
    return out;
}

Read Portable(const std::string& path, DWORD size, LPCSTR section = "Restaurants") {
    std::string block(size, '\x55');
    DWORD count = ini::GetSection(section, block.data(), size, path).count;
    return {count, block};
}

Read Windows(const std::string& path, DWORD size, LPCSTR section = "Restaurants") {
    std::string block(size, '\x55');
    DWORD count = ::GetPrivateProfileSectionA(section, block.data(), size, path.c_str());
    return {count, block};
}

std::string FileName(const char* stem, int index) {
    std::string name(stem);
    name.append(std::to_string(index)).append(".ini");
    return name;
}

std::string Join(const Lines& lines, const std::string& lineEnd, bool finalLineEnd) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += lines[i] + (i + 1 < lines.size() || finalLineEnd ? lineEnd : "");
    return text;
}

// The generated files: every section body in every surrounding, header spelling and line end.
struct FileCase {
    std::string name;
    std::string text;
};

std::vector<FileCase> GeneratedFiles() {
    const std::vector<std::pair<const char*, Lines>> bodies = {
        {"plain", {"Items=a,b,c"}},
        {"spaced =", {"Items = a , b "}},
        {"indented", {"  Items=a,b  "}},
        {"comment", {"; a comment", "Items=a"}},
        {"blank lines", {"", "Items=a", ""}},
        {"keys by case", {"Items=a", "Extra=1", "items=2"}},
        {"no =", {"NoEquals", "Items=a"}},
        {"empty value", {"Items="}},
        {"empty section", {}},
        {"tab", {"Items=\ta,b\t"}},
    };
    const std::vector<const char*> headers = {"[Restaurants]", "[restaurants]", "[ Restaurants ]", "[RESTAURANTS]"};
    const std::vector<std::pair<const char*, const char*>> lineEnds = {{"CRLF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
    std::vector<FileCase> files;
    for (const auto& [bodyName, body] : bodies)
        for (const char* header : headers)
            for (const auto& [endName, end] : lineEnds)
                for (int around = 0; around < 4; ++around)
                    for (bool finalEnd : {true, false}) {
                        Lines lines;
                        if (around == 1) lines = {"[Before]", "k=v"};
                        lines.push_back(header);
                        lines.insert(lines.end(), body.begin(), body.end());
                        if (around == 2) lines.insert(lines.end(), {"[After]", "k=v"});
                        if (around == 3) lines.insert(lines.end(), {"[Restaurants]", "Items=second"});
                        files.push_back({std::string(bodyName) + ", " + header + ", " + endName + ", around " +
                                             std::to_string(around) + (finalEnd ? "" : ", no final end"),
                                         Join(lines, end, finalEnd)});
                    }
    return files;
}

TEST(IniSectionDiff, ReadsTheSameBlockAndCount) {
    TempDir dir;
    int index = 0;
    for (const FileCase& file : GeneratedFiles()) {
        std::string name = FileName("read", index++);
        dir.Write(name, file.text);
        Read windows = Windows(dir.File(name), 20480);
        Read portable = Portable(dir.File(name), 20480);
        EXPECT_EQ(portable.count, windows.count) << file.name;
        EXPECT_EQ(Printable(portable.block), Printable(windows.block)) << file.name;
    }
}

// Blocks too small for the section: every size from nothing up to room to spare, and a line
// longer than the list file's block.
TEST(IniSectionDiff, CutsATooSmallBlockAlike) {
    TempDir dir;
    const std::vector<std::pair<std::string, DWORD>> cases = {
        {"[Restaurants]\r\nItems=abcdefghij\r\nExtra=12345\r\n", 0},
        {"[Restaurants]\r\nItems=" + std::string(25000, 'x') + "\r\n", 20480},
        {"[Restaurants]\r\nItems=" + std::string(20472, 'y') + "\r\n", 20480},
        {"[Restaurants]\r\nItems=" + std::string(20473, 'y') + "\r\n", 20480},
    };
    int index = 0;
    for (const auto& [text, onlySize] : cases) {
        std::string name = FileName("cut", index++);
        dir.Write(name, text);
        for (DWORD size = onlySize ? onlySize : 1; size <= (onlySize ? onlySize : 40); ++size) {
            Read windows = Windows(dir.File(name), size);
            Read portable = Portable(dir.File(name), size);
            EXPECT_EQ(portable.count, windows.count) << name << ", size " << size;
            EXPECT_EQ(Printable(portable.block), Printable(windows.block)) << name << ", size " << size;
        }
    }
}

struct WriteCase {
    const char* name;
    std::string before;
    bool missing;    // no file at all
    // Already in the form Wine 8.0 writes (CRLF, no blank lines or spaces around "=", a final
    // line end, no repeated section): Wine rewrites a whole file in that form on every write,
    // where Windows and the portable writer keep the other lines as they are. Only such files are
    // compared byte for byte; the others by what Windows' own reader finds in them.
    bool canonical;
};

const WriteCase kWriteFiles[] = {
    {"missing file", "", true, true},
    {"empty file", "", false, true},
    {"other section only", "[Other]\r\nk=v\r\n", false, true},
    {"between others", "[Before]\r\nk=v\r\n[Restaurants]\r\nItems=old\r\nExtra=1\r\n[After]\r\nk=v\r\n", false, true},
    {"comments and blanks", "; head\r\n\r\n[Restaurants]\r\n; c\r\nItems=old\r\n\r\n[After]\r\nk = v\r\n", false, false},
    {"LF", "[Before]\nk=v\n[Restaurants]\nItems=old\n[After]\nk=v\n", false, false},
    {"CR", "[Before]\rk=v\r[Restaurants]\rItems=old\r[After]\rk=v\r", false, false},
    {"no final newline", "[Before]\r\nk=v\r\n[Restaurants]\r\nItems=old", false, true},
    {"other last, no final newline", "[Restaurants]\r\nItems=old\r\n[After]\r\nk=v", false, false},
    {"repeated section", "[Restaurants]\r\nItems=one\r\n[Other]\r\nk=v\r\n[Restaurants]\r\nItems=two\r\n", false, false},
    {"name in other case", "[restaurants]\r\nItems=old\r\n[After]\r\nk=v\r\n", false, true},
    // Long lines: whatever Windows' reader finds, the write must replace.
    {"padded header", "[Before]\r\nk=v\r\n[" + std::string(5000, ' ') + "Restaurants]\r\nItems=old\r\n[After]\r\nk=v\r\n", false, false},
    {"header padded past the block", "[" + std::string(25000, ' ') + "Restaurants" + std::string(25000, '\t') + "]\r\nItems=old\r\n", false, false},
    {"long comment first", ";" + std::string(30000, 'c') + "\r\n[Restaurants]\r\nItems=old\r\n[After]\r\nk=v\r\n", false, false},
    {"padded header after", "[Restaurants]\r\nItems=old\r\n[" + std::string(25000, ' ') + "After]\r\nk=v\r\n", false, false},
};

struct BlockCase {
    const char* name;
    std::string lines;  // NUL-ended lines; the block's final NUL is added
};

const BlockCase kWriteBlocks[] = {
    {"two names", std::string("Items=a,b\0", 10)},
    {"empty list", std::string("Items=\0", 7)},
    {"two lines", std::string("Items=a\0Extra=1\0", 16)},
    {"full line", "Items=" + std::string(20472, 'z') + std::string(1, '\0')},
};

std::string SectionAsWindowsReadsIt(const std::string& path, LPCSTR section) {
    Read read = Windows(path, 20480, section);
    return Printable(std::string(read.block, 0, read.count + 1));
}

TEST(IniSectionDiff, WritesTheSameSections) {
    TempDir dir;
    int index = 0;
    for (const WriteCase& file : kWriteFiles)
        for (const BlockCase& block : kWriteBlocks) {
            SCOPED_TRACE(std::string(file.name) + ", " + block.name);
            std::string byWindows = FileName("w", index);
            std::string byPortable = FileName("p", index++);
            if (!file.missing) {
                dir.Write(byWindows, file.before);
                dir.Write(byPortable, file.before);
            }
            std::string blockText = block.lines + std::string(1, '\0');
            EXPECT_EQ(ini::WriteSection("Restaurants", blockText.data(), dir.File(byPortable)).Ok(),
                      ::WritePrivateProfileSectionA("Restaurants", blockText.data(), dir.File(byWindows).c_str()));
            for (LPCSTR section : {"Restaurants", "Other", "Before", "After"})
                EXPECT_EQ(SectionAsWindowsReadsIt(dir.File(byPortable), section),
                          SectionAsWindowsReadsIt(dir.File(byWindows), section))
                    << "section " << section;
            if (file.canonical) {
                EXPECT_EQ(Printable(dir.Read(byPortable)), Printable(dir.Read(byWindows)));
            }
        }
}

// Lines far longer than any block: a header whose name or "]" stands thousands of bytes into
// its line, a long comment or entry before the section, long blanks inside the name.
std::vector<FileCase> LongLineFiles() {
    const std::string pad4 = std::string(5000, ' ');
    const std::string pad20 = std::string(25000, ' ');
    const std::string tabs = std::string(6000, '\t');
    const std::string junk = std::string(30000, 'j');
    return {
        {"blanks before the name, 5000", "[" + pad4 + "Restaurants]\r\nItems=a,b\r\n"},
        {"blanks before the name, 25000", "[" + pad20 + "Restaurants]\r\nItems=a,b\r\n"},
        {"blanks after the name, 5000", "[Restaurants" + pad4 + "]\r\nItems=a,b\r\n"},
        {"blanks after the name, 25000", "[Restaurants" + pad20 + "]\r\nItems=a,b\r\n"},
        {"tabs both sides", "[" + tabs + "Restaurants" + tabs + "]\r\nItems=a,b\r\n"},
        {"blanks before the bracket", pad20 + "[Restaurants]\r\nItems=a,b\r\n"},
        {"junk after the bracket", "[Restaurants]" + junk + "\r\nItems=a,b\r\n"},
        {"junk and a late bracket", "[Restaurants]" + junk + "]\r\nItems=a,b\r\n"},
        {"blanks and a late bracket", "[Restaurants]" + pad20 + "]\r\nItems=a,b\r\n"},
        {"blanks inside the name", "[Rest" + pad20 + "aurants]\r\nItems=a,b\r\n"},
        {"long comment first", ";" + junk + "\r\n[Restaurants]\r\nItems=a,b\r\n"},
        {"long entry first", "k=" + junk + "\r\n[Restaurants]\r\nItems=a,b\r\n"},
        {"long header of another", "[" + junk + "]\r\nk=v\r\n[Restaurants]\r\nItems=a,b\r\n"},
        {"padded header ends the section", "[Restaurants]\r\nItems=a,b\r\n[" + pad20 + "Other]\r\nk=v\r\n"},
        {"padded header of ours second", "[Restaurants]\r\nItems=a\r\n[" + pad20 + "Restaurants]\r\nItems=b\r\n"},
        {"long open bracket line in the section", "[Restaurants]\r\nItems=a\r\n[" + junk + "\r\nk=v\r\n"},
    };
}

TEST(IniSectionDiff, ReadsLongLinesAlike) {
    TempDir dir;
    int index = 0;
    for (const FileCase& file : LongLineFiles()) {
        std::string name = FileName("long", index++);
        dir.Write(name, file.text);
        Read windows = Windows(dir.File(name), 20480);
        Read portable = Portable(dir.File(name), 20480);
        EXPECT_EQ(portable.count, windows.count) << file.name;
        EXPECT_EQ(Printable(portable.block.substr(0, 200)), Printable(windows.block.substr(0, 200))) << file.name;
    }
}

// ---- UTF-16 files, as Windows editors save "Unicode" text ----

// Every shape of the 8-bit files that matters for UTF-16, with names in and out of the code page.
std::vector<std::pair<std::string, std::wstring>> Utf16Texts() {
    return {
        {"plain", L"[Restaurants]\r\nItems=a,b,c\r\n"},
        {"between others", L"[Before]\r\nk=v\r\n[Restaurants]\r\nItems=old\r\nExtra=1\r\n[After]\r\nk=v\r\n"},
        {"accents", L"[Restaurants]\r\nItems=Caf\u00e9 Roma,Bl\u00fcte,Na\u00efve\r\n"},
        {"outside the code page", L"[Restaurants]\r\nItems=\u0141\u00f3d\u017a Bar,\u5bff\u53f8,\U0001F355\r\n"},
        {"LF, no final end", L"[Other]\nk=v\n[restaurants]\nItems = x , y "},
        {"CR", L"[Restaurants]\rItems=a\r[After]\rk=v\r"},
        {"no section", L"[Other]\r\nk=v\r\n"},
        {"padded header", L"[" + std::wstring(5000, L' ') + L"Restaurants]\r\nItems=a\r\n"},
        {"mark only", L""},
    };
}

// Windows' own reading of a UTF-16 file (GetPrivateProfileSectionW), its text in UTF-8, as the
// program holds a UTF-16 list's names; the block up to its count and the final NUL.
std::string Utf16SectionAsWindowsReadsIt(const std::string& path, LPCSTR section = "Restaurants") {
    std::wstring block(20480, L'\x5555');
    std::wstring widePath(path.begin(), path.end());  // the test's paths are ASCII
    std::wstring wideSection(section, section + std::strlen(section));
    DWORD units = ::GetPrivateProfileSectionW(wideSection.c_str(), block.data(), 20480, widePath.c_str());
    std::u16string text(block.begin(), block.begin() + units + 1);
    return Printable(text::Utf16ToUtf8(text));
}

std::string Utf16SectionAsPortableReadsIt(const std::string& path, LPCSTR section = "Restaurants") {
    Read portable = Portable(path, 20480, section);
    return Printable(std::string(portable.block, 0, portable.count + 1));
}

TEST(IniSectionDiff, ReadsUtf16FilesAlike) {
    TempDir dir;
    int index = 0;
    for (bool bigEndian : {false, true})
        for (const auto& [what, text] : Utf16Texts()) {
            SCOPED_TRACE(what + (bigEndian ? ", big endian" : ", little endian"));
            std::string name = FileName("u", index++);
            dir.Write(name, Utf16FileBytes(text, bigEndian));
            EXPECT_EQ(Utf16SectionAsPortableReadsIt(dir.File(name)), Utf16SectionAsWindowsReadsIt(dir.File(name)));
        }
}

// Load, add, save, load on the other program: the same UTF-16 file saved by each, then read
// by Windows' reader and by the portable one, gives the same sections (in UTF-8 for the
// portable reader, as Windows' Unicode reader gives them); Windows keeps a UTF-16
// file UTF-16, and so does the portable writer, with the same mark.
TEST(IniSectionDiff, WritesUtf16FilesAlike) {
    TempDir dir;
    int index = 0;
    const std::string block = std::string("Items=a,Caf\xE9,new\0\0", 18);
    for (bool bigEndian : {false, true})
        for (const auto& [what, text] : Utf16Texts()) {
            SCOPED_TRACE(what + (bigEndian ? ", big endian" : ", little endian"));
            std::string byWindows = FileName("uw", index);
            std::string byPortable = FileName("up", index++);
            dir.Write(byWindows, Utf16FileBytes(text, bigEndian));
            dir.Write(byPortable, Utf16FileBytes(text, bigEndian));
            EXPECT_EQ(ini::WriteSection("Restaurants", block.data(), dir.File(byPortable)).Ok(),
                      ::WritePrivateProfileSectionA("Restaurants", block.data(), dir.File(byWindows).c_str()));
            for (LPCSTR section : {"Restaurants", "Other", "Before", "After"}) {
                EXPECT_EQ(SectionAsWindowsReadsIt(dir.File(byPortable), section),
                          SectionAsWindowsReadsIt(dir.File(byWindows), section)) << "section " << section;
                EXPECT_EQ(Utf16SectionAsPortableReadsIt(dir.File(byWindows), section),
                          Utf16SectionAsWindowsReadsIt(dir.File(byWindows), section)) << "section " << section;
            }
            EXPECT_EQ(Printable(dir.Read(byPortable).substr(0, 2)), Printable(dir.Read(byWindows).substr(0, 2)));
        }
}
}  // namespace
