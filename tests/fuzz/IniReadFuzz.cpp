// Fuzzes the INI reader: the line scanner must split any bytes the same way however they are
// fed, and the section reader must fill any block within its size and end it in two NULs.
#include "FuzzFile.h"
#include "LineScanner.h"
#include "IniSection.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <vector>

namespace {
void Require(bool condition) {
    if (!condition)
        std::abort();
}

auto Fields(const ini::Line& line) {
    return std::tie(line.kind, line.begin, line.end, line.hasLineEnd, line.text, line.clipped);
}

auto Shape(const ini::Line& line) {
    return std::make_tuple(line.kind, line.begin, line.end, line.hasLineEnd,
                           line.kind == ini::Line::Header ? line.text : std::string());
}

std::vector<ini::Line> ScanInChunks(const std::uint8_t* data, std::size_t size, std::size_t chunk,
                                   ini::LineScanner::Want want = ini::LineScanner::Everything) {
    std::vector<ini::Line> lines;
    ini::LineScanner scanner(64, want, [&](const ini::Line& line) {
        lines.push_back(line);
        return want;
    });
    for (std::size_t at = 0; at < size; at += chunk)
        scanner.Feed(reinterpret_cast<const char*>(data) + at, std::min(chunk, size - at));
    scanner.Finish();
    return lines;
}

void CheckScanner(const std::uint8_t* data, std::size_t size) {
    std::vector<ini::Line> whole = ScanInChunks(data, size, std::max<std::size_t>(size, 1));
    std::vector<ini::Line> pieces = ScanInChunks(data, size, 3 + (size > 0 ? data[0] % 13 : 0));
    Require(whole.size() == pieces.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        Require(Fields(whole[i]) == Fields(pieces[i]));
        Require(i == 0 || whole[i].begin == whole[i - 1].end);
        Require(whole[i].text.size() <= (whole[i].kind == ini::Line::Header ? ini::kHeaderNameCap : 64));
    }
    Require(whole.empty() || whole.back().end == size);
    // Wanting only headers skips text, never a line: kinds, offsets and header names agree.
    std::vector<ini::Line> headers = ScanInChunks(data, size, 3 + (size > 1 ? data[1] % 7 : 0), ini::LineScanner::HeadersOnly);
    Require(headers.size() == whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i)
        Require(Shape(headers[i]) == Shape(whole[i]));
}

void CheckSection(std::size_t size) {
    std::vector<char> block(size, '\x55');  // exactly the size: a write past it is a finding
    DWORD count = ini::GetSection("Restaurants", block.data(), static_cast<DWORD>(size), FuzzFilePath()).count;
    Require(count <= size - 2);
    Require(block[count] == '\0');
    if (count == 0)
        Require(block[1] == '\0');
    else
        Require(block[count - 1] == '\0' || (count == size - 2 && block[size - 1] == '\0'));
    for (DWORD i = 0; i < count; ++i)
        Require(block[i] != '\r' && block[i] != '\n');
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckScanner(data, size);
    WriteFuzzFile(data, size);
    CheckSection(2 + (size > 1 ? data[1] % 40 : 0));
    CheckSection(20480);
    return 0;
}
