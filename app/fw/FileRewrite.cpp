// What every system's RewriteFile shares: the new text streamed out of the old file, the
// temporary file's name, and the points of a write where a test lets the process die.
#include "FileRewrite.h"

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

// The start of every temporary file's name beside path: ".name.".
std::string TempPrefix(const std::string& path) {
    std::string prefix(1, '.');
    return prefix.append(fs::path(path).filename().string()).append(1, '.');
}

// Whether name is of a temporary file beside the file whose prefix is given: prefix, digits,
// a dot, digits.
bool IsTempName(const std::string& name, const std::string& prefix) {
    if (name.compare(0, prefix.size(), prefix) != 0)
        return false;
    std::string rest = name.substr(prefix.size());
    std::size_t dot = rest.find('.');
    auto digits = [](const std::string& part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
    };
    return dot != std::string::npos && digits(rest.substr(0, dot)) && digits(rest.substr(dot + 1));
}

int CreateTempBeside(const std::string& path, std::string& name) {
    // Tries at names already taken before a temporary file is given up.
    constexpr unsigned kTempNameTries = 100;
    static unsigned counter = 0;
    const fs::path folder = fs::path(path).parent_path();
    for (unsigned tries = 0; tries < kTempNameTries; ++tries) {
        std::string hidden = TempPrefix(path);
        hidden.append(std::to_string(os::ProcessId())).append(1, '.').append(std::to_string(counter++));
        name = (folder / hidden).string();
        int fd = os::CreateFileInUse(name);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void RemoveStaleTemporaries(const std::string& path) {
    const std::string prefix = TempPrefix(path);
    fs::path folder = fs::path(path).parent_path();
    std::error_code error;
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error))
        if (IsTempName(entries->path().filename().string(), prefix))
            os::RemoveIfUnused(entries->path().string());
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
