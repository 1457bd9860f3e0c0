// What every system's RewriteFile shares: the new text streamed out of the old file, the
// temporary file's name, and the points of a write where a test lets the process die.
#include "IniFileReplace.h"

#include "IniReading.h"
#include "IniSection.h"
#include "OsFiles.h"

#include <cerrno>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {
ini::WritePointHook g_writePointHook = nullptr;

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
}  // namespace

namespace ini {

bool WriteNewText(std::FILE* old, const NewText& text, std::FILE* out) {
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

std::string TempName(const std::string& path, unsigned n) {
    fs::path file(path);
    std::string hidden(1, '.');
    hidden.append(file.filename().string()).append(1, '.').append(std::to_string(os::ProcessId()));
    hidden.append(1, '.').append(std::to_string(n));
    return (file.parent_path() / hidden).string();
}

std::string WriteTarget(LPCSTR path) {
    // The limit of links the system follows in one path.
    constexpr int kMostLinks = 40;
    fs::path at(path);
    std::error_code error;
    for (int links = 0; links <= kMostLinks; ++links) {
        if (!fs::is_symlink(fs::symlink_status(at, error)))
            return at.string();
        fs::path next = fs::read_symlink(at, error);
        if (error)
            return path;
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return path;
}

void ReachWritePoint(const char* point) {
    if (g_writePointHook)
        g_writePointHook(point);
}

void SetWritePointHook(WritePointHook hook) { g_writePointHook = hook; }

KeepErrno::KeepErrno() : m_errno(errno) {}
KeepErrno::~KeepErrno() { errno = m_errno; }

}  // namespace ini
