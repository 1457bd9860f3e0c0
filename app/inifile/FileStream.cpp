// Streaming a file through the system's calls at an offset.
#include "FileStream.h"

#include "IniReading.h"

#include <algorithm>
#include <cerrno>
#include <vector>

namespace ini {

// The first failure is kept and makes later calls return 0; bytes that arrived before it still
// count and move the position.
std::size_t FileReader::Read(void* bytes, std::size_t count) {
    if (!m_error.Ok())
        return 0;
    std::size_t got = 0;
    Status read = os::ReadAt(m_file, m_at, bytes, count, got);
    if (!read)
        m_error = read;
    m_at += got;
    if (got > 0)
        m_mayBeAtHole = static_cast<const char*>(bytes)[got - 1] == '\0';
    return got;
}

bool FileWriter::Write(const void* bytes, std::size_t count) {
    if (!m_error.Ok())
        return false;
    Status wrote = os::WriteAt(m_file, m_at, bytes, count);
    if (!wrote) {
        m_error = wrote;
        return false;
    }
    m_at += count;
    return true;
}

// When most cuts a hole short, the cleared flag lets the remainder be read as plain NULs, and a
// read ending in one sets the flag again.
std::uint64_t FileReader::PassOverHole(std::uint64_t most) {
    if (!m_mayBeAtHole)
        return 0;
    const std::uint64_t hole = std::min(os::NextData(m_file, m_at) - m_at, most);
    m_at += hole;
    m_mayBeAtHole = false;
    return hole;
}

Status CopyBytes(FileReader& in, std::uint64_t count, FileWriter* out) {
    std::vector<char> chunk(kChunkSize);
    while (count > 0) {
        std::uint64_t hole = in.PassOverHole(count);
        if (out)
            out->Skip(hole);
        // With count 10000 and a hole of 4096, 5904 bytes are left to read; a hole covering the
        // whole count ends the copy without a read.
        if ((count -= hole) == 0)
            break;
        std::size_t want = count > chunk.size() ? chunk.size() : static_cast<std::size_t>(count);
        std::size_t got = in.Read(chunk.data(), want);
        if (out && !out->Write(chunk.data(), got))
            return out->Error();
        count -= got;
        // A Status tests true on success, so a file that ends early becomes EIO, while a real read
        // error is passed on.
        if (got < want)
            return in.Error() ? Status::Failed(EIO) : in.Error();
    }
    return {};
}

Status CopyToEnd(FileReader& in, FileWriter& out) {
    std::vector<char> chunk(kChunkSize);
    for (;;) {
        out.Skip(in.PassOverHole());
        std::size_t got = in.Read(chunk.data(), chunk.size());
        if (!out.Write(chunk.data(), got))
            return out.Error();
        // A file ending exactly on a chunk boundary takes one more read, of 0 bytes, to get here.
        if (got < chunk.size())
            return in.Error();
    }
}

}  // namespace ini
