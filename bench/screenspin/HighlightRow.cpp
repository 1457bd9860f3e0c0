// HighlightRow: the band of lines painted mostly in a colour other than the background.
#include "HighlightRow.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace {
// Finds the picture's commonest pixel value, averages the numbers of the lines where more than
// three fifths of the pixels differ from it, and divides that average by the entry height. The top
// byte of each pixel is masked off first, so it cannot make equal colours count as different.
std::uint32_t PixelAt(const std::vector<char>& pixels, int bytesPerLine, int x, int y) {
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, pixels.data() + static_cast<std::size_t>(y) * bytesPerLine + 4 * static_cast<std::size_t>(x),
                sizeof pixel);
    return pixel & 0xFFFFFFu;
}

std::uint32_t Background(const std::vector<char>& pixels, int bytesPerLine, int width, int height) {
    std::unordered_map<std::uint32_t, int> counts;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ++counts[PixelAt(pixels, bytesPerLine, x, y)];
    std::uint32_t most = 0;
    int mostCount = -1;
    for (const auto& [pixel, count] : counts)
        if (count > mostCount)
            most = pixel, mostCount = count;
    return most;
}
}  // namespace

int HighlightRow(const std::vector<char>& pixels, int bytesPerLine, int width, int height, int itemHeight) {
    // The size test keeps PixelAt's copy inside the buffer, provided bytesPerLine is at least four
    // times width.
    if (width <= 0 || height <= 0 || itemHeight <= 0 ||
        pixels.size() < static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(height))
        return -1;
    const std::uint32_t background = Background(pixels, bytesPerLine, width, height);
    long sumOfLines = 0;
    int lines = 0;
    for (int y = 0; y < height; ++y) {
        int other = 0;
        for (int x = 0; x < width; ++x)
            other += PixelAt(pixels, bytesPerLine, x, y) != background;
        if (other * 5 > width * 3) {  // more than three fifths
            sumOfLines += y;
            ++lines;
        }
    }
    return lines == 0 ? -1 : static_cast<int>(sumOfLines / lines) / itemHeight;
}
