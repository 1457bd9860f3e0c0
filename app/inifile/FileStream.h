// A file read or written from start to end through the system's calls at an offset
// (os/OsFiles.h): what the reader, the write planner and the writers stream through.
#pragma once

#include "StoreStatus.h"
#include "os/OsFiles.h"

#include <cstddef>
#include <cstdint>

namespace ini {

class FileReader {
public:
    // Reads the open file (which the caller keeps and closes) from offset at on.
    explicit FileReader(os::File file, std::uint64_t at = 0) : m_file(file), m_at(at) {}

    // Up to count bytes from the position on; fewer only at the file's end or after a read
    // error (Error() then tells which).
    std::size_t Read(void* bytes, std::size_t count);
    void Seek(std::uint64_t at) {
        m_at = at;
        m_mayBeAtHole = true;
    }
    // Moves past the hole of a sparse file at the position (bytes never written, which read as
    // NULs), at most most bytes of it; the bytes passed over. The system is asked only where a
    // hole may start: after a seek, or after a read whose last byte was a NUL (a hole takes
    // whole blocks, and the reads end on block boundaries).
    std::uint64_t PassOverHole(std::uint64_t most = ~std::uint64_t{0});
    std::uint64_t Position() const { return m_at; }
    // The first read error; success while there was none.
    const Status& Error() const { return m_error; }
    os::File File() const { return m_file; }

private:
    os::File m_file;
    std::uint64_t m_at;
    Status m_error;
    bool m_mayBeAtHole = true;
};

class FileWriter {
public:
    // Writes the open file (which the caller keeps and closes) from offset at on.
    explicit FileWriter(os::File file, std::uint64_t at = 0) : m_file(file), m_at(at) {}

    // All count bytes at the position; false after the first write error (Error()).
    bool Write(const void* bytes, std::size_t count);
    // Moves the position on by count bytes without writing them: a hole, on a system that keeps
    // holes, that the file's size must still take in (os::SetSize) when nothing follows it.
    void Skip(std::uint64_t count) { m_at += count; }
    std::uint64_t Position() const { return m_at; }
    const Status& Error() const { return m_error; }

private:
    os::File m_file;
    std::uint64_t m_at;
    Status m_error;
};

// Copies count bytes from in to out (nullptr: skips them), a hole as a hole; a short read is EIO.
Status CopyBytes(FileReader& in, std::uint64_t count, FileWriter* out);
// Copies everything from in's position to its end to out, a hole as a hole.
Status CopyToEnd(FileReader& in, FileWriter& out);

}  // namespace ini
