// The section reader's output block, laid out and counted as Windows does.
#include "IniSectionBlock.h"

#include <cstring>

namespace ini {

// Packs lines end to end in the caller's block, Add keeping a byte spare for the NUL that Finish
// writes unless a cut has already ended the block.
bool SectionBlock::Add(const std::string& line) {
    if (m_used + line.size() + 2 <= m_size) {
        std::memcpy(m_block + m_used, line.data(), line.size());
        m_used += line.size();
        m_block[m_used++] = '\0';
        return true;
    }
    // After an exact fill m_used is m_size - 1, and the bare subtraction would wrap.
    std::size_t room = m_size - 2 > m_used ? m_size - 2 - m_used : 0;
    std::memcpy(m_block + m_used, line.data(), room);
    m_block[m_size - 2] = '\0';
    m_block[m_size - 1] = '\0';
    m_cut = true;
    return false;
}

DWORD SectionBlock::Finish() {
    if (m_cut)
        return static_cast<DWORD>(m_size - 2);
    m_block[m_used] = '\0';
    if (m_used == 0)
        m_block[1] = '\0';
    // In a block of 10, one 8-byte line makes m_used 9 and the count 8.
    return static_cast<DWORD>(m_used <= m_size - 2 ? m_used : m_size - 2);
}

}  // namespace ini
