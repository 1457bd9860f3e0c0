// Test data written as string literals that hold NULs.
#pragma once

#include <cstddef>
#include <string>

// A literal's bytes, NULs included.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}
