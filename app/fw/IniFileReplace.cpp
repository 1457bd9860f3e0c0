// Replacing a file through a synced file beside it, and the points of a write where a test
// lets the process die.
#include "IniFileReplace.h"

#include "IniReading.h"
#include "IniSection.h"
#include "OsFiles.h"

#include <atomic>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {
ini::WritePointHook g_writePointHook = nullptr;

void ReachWritePoint(const char* point) {
    if (g_writePointHook)
        g_writePointHook(point);
}

// Copies count bytes from in to out; out may be nullptr to skip them. False on a short read
// or a failed write.
bool CopyBytes(std::FILE* in, std::uint64_t count, std::FILE* out) {
    std::vector<char> chunk(ini::kChunkSize);
    while (count > 0) {
        std::size_t want = count > chunk.size() ? chunk.size() : static_cast<std::size_t>(count);
        std::size_t got = std::fread(chunk.data(), 1, want, in);
        if (out && std::fwrite(chunk.data(), 1, got, out) != got)
            return false;
        count -= got;
        if (got < want)
            return false;
    }
    return true;
}

// Copies everything from in's position to its end to out; false on a read or write error.
bool CopyToEnd(std::FILE* in, std::FILE* out) {
    std::vector<char> chunk(ini::kChunkSize);
    for (;;) {
        std::size_t got = std::fread(chunk.data(), 1, chunk.size(), in);
        if (std::fwrite(chunk.data(), 1, got, out) != got)
            return false;
        if (got < chunk.size())
            return !std::ferror(in);
    }
}

bool WriteNewText(std::FILE* old, const ini::NewText& text, std::FILE* out) {
    if (old) {
        std::rewind(old);
        if (!CopyBytes(old, text.keepUpTo, out))
            return false;
    }
    if (std::fwrite(text.insert.data(), 1, text.insert.size(), out) != text.insert.size() ||
        std::fflush(out) != 0)
        return false;
    ReachWritePoint("partial");
    if (old && !(CopyBytes(old, text.resumeAt - text.keepUpTo, nullptr) && CopyToEnd(old, out)))
        return false;
    return std::fflush(out) == 0 && os::SyncToDisk(out) == 0;
}

std::string TempPathBeside(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp" + std::to_string(os::ProcessId()) + "-" + std::to_string(counter++);
}
}  // namespace

namespace ini {

std::string WriteFileBeside(const std::string& path, std::FILE* old, const NewText& text) {
    std::string temp = TempPathBeside(path);
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out)
        return "";
    bool written = WriteNewText(old, text, out);
    written = std::fclose(out) == 0 && written;
    std::error_code error;
    if (written && old)
        fs::permissions(temp, fs::status(path, error).permissions(), error);
    if (written && !error)
        return temp;
    std::remove(temp.c_str());
    return "";
}

bool PutInPlace(const std::string& temp, const std::string& path) {
    ReachWritePoint("complete");
    std::error_code error;
    fs::rename(temp, path, error);
    if (error) {
        std::remove(temp.c_str());
        return false;
    }
    os::SyncDirectoryOf(path);
    ReachWritePoint("renamed");
    return true;
}

std::string WriteTarget(LPCSTR path) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error)))
        return path;
    fs::path target = fs::canonical(path, error);
    return error ? std::string(path) : target.string();
}

bool MayReplace(const std::string& path, bool& exists) {
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    exists = status.type() != fs::file_type::not_found;
    if (!exists)
        return true;
    if (error || status.type() != fs::file_type::regular)
        return false;
    // A file without any write permission is read-only, even for a user who could replace it.
    constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (status.permissions() & anyWrite) != fs::perms::none && os::AllowsWriting(path);
}

void SetWritePointHook(WritePointHook hook) { g_writePointHook = hook; }

}  // namespace ini
