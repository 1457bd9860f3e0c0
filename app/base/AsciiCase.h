// The one case fold of the framework: ASCII letters fold to small letters, every other byte
// stays as it is (names are bytes in any code page, so nothing above 0x7F is touched).
#pragma once

constexpr unsigned char FoldAsciiCase(unsigned char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<unsigned char>(ch - 'A' + 'a') : ch;
}

constexpr char FoldAsciiCase(char ch) {
    return static_cast<char>(FoldAsciiCase(static_cast<unsigned char>(ch)));
}
