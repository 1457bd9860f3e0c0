// The list file's writer: one "Items=" line, names joined by ",", as long as the block allows.
#include "ListFileWriter.h"

#include <cstring>

CListFileWriter::CListFileWriter() : m_block{}, m_used(kItemsKeyLength) { std::memcpy(m_block, kItemsKey, kItemsKeyLength); }

bool CListFileWriter::Append(LPCSTR name, int length) {
    int room = m_used + (m_anyName ? 1 : 0) + length + 2;  // 2: the NULs ending the line and the block
    if (room > kSectionBlockSize)
        return false;
    if (m_anyName)
        m_block[m_used++] = ',';
    std::memcpy(m_block + m_used, name, static_cast<size_t>(length));
    m_used += length;
    m_anyName = true;
    return true;
}
