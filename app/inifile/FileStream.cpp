// Streaming a file through the system's calls at an offset.
#include "FileStream.h"

#include "IniReading.h"

#include <algorithm>
#include <cerrno>
#include <vector>

namespace ini {

std::size_t FileReader::Read(void* bytes, std::size_t count) {
    if (!m_error.Ok())
        return 0;
    std::size_t got = 0;
    Status read = os::ReadAt(m_file, m_at, bytes, count, got);
    if (!read)
        m_error = read;
    m_at += got;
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

std::uint64_t PassOverHole(FileReader& in, std::uint64_t most) {
    const std::uint64_t at = in.Position();
    const std::uint64_t hole = std::min(os::NextData(in.File(), at) - at, most);
    in.Seek(at + hole);
    return hole;
}

Status CopyBytes(FileReader& in, std::uint64_t count, FileWriter* out) {
    std::vector<char> chunk(kChunkSize);
    while (count > 0) {
        std::uint64_t hole = PassOverHole(in, count);
        if (out)
            out->Skip(hole);
        if ((count -= hole) == 0)
            break;
        std::size_t want = count > chunk.size() ? chunk.size() : static_cast<std::size_t>(count);
        std::size_t got = in.Read(chunk.data(), want);
        if (out && !out->Write(chunk.data(), got))
            return out->Error();
        count -= got;
        if (got < want)
            return in.Error() ? Status::Failed(EIO) : in.Error();
    }
    return {};
}

Status CopyToEnd(FileReader& in, FileWriter& out) {
    std::vector<char> chunk(kChunkSize);
    for (;;) {
        out.Skip(PassOverHole(in));
        std::size_t got = in.Read(chunk.data(), chunk.size());
        if (!out.Write(chunk.data(), got))
            return out.Error();
        if (got < chunk.size())
            return in.Error();
    }
}

}  // namespace ini
