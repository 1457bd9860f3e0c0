// The fuzz targets' scratch list file, in a directory of the process's own that goes, with
// whatever a save left beside the file, when the process ends.
#include "FuzzFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// tablespin-fuzz-<pid> in the temporary directory, made on first use and removed at exit.
// A run that crashes leaves it: libFuzzer keeps the crashing input itself.
class ScratchDirectory {
public:
    ScratchDirectory() : m_path(fs::temp_directory_path() / ("tablespin-fuzz-" + std::to_string(getpid()))) {
        fs::create_directories(m_path);
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};
}  // namespace

const std::string& FuzzFilePath() {
    static const ScratchDirectory directory;
    static const std::string path = (directory.Path() / "tablespin.ini").string();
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
