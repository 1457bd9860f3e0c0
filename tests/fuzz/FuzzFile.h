// The fuzz targets' scratch list file: one per process, rewritten for every input, removed
// (with its directory) when the process exits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The path of this process's scratch file (in a directory of its own in the temporary directory).
const std::string& FuzzFilePath();
// Replaces the scratch file's content with these bytes.
void WriteFuzzFile(const std::uint8_t* data, std::size_t size);
