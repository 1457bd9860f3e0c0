// The fuzz targets' scratch list file.
#include "FuzzFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

const std::string& FuzzFilePath() {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("tablespin-fuzz-" + std::to_string(getpid()) + ".ini")).string();
    return path;
}

void WriteFuzzFile(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(FuzzFilePath().c_str(), "wb");
    if (file == nullptr)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size)
        std::abort();
    std::fclose(file);
}
