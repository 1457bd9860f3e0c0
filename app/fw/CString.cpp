// CString: the byte string shared by both bindings.
#include "CString.h"

#include "AsciiCase.h"
#include "StringTable.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

// Keeps the text in one std::string and translates between the framework's int positions and the
// library's unsigned ones. A null pointer given here, to the assignment, or as the other text in
// Find and CompareNoCase counts as empty text. Searches turn "not found" into -1, while Left and
// Mid clamp their arguments and so return a shorter or empty string.
CString::CString(LPCSTR text) : m_bytes(text ? text : "") {}

CString::CString(LPCSTR text, int length) : m_bytes(text, static_cast<size_t>(std::max(length, 0))) {}

CString::CString(const std::string& bytes) : m_bytes(bytes) {}

CString& CString::operator=(LPCSTR text) {
    m_bytes = text ? text : "";
    return *this;
}

CString& CString::operator+=(const CString& other) {
    m_bytes += other.m_bytes;
    return *this;
}

CString& CString::operator+=(char ch) {
    m_bytes += ch;
    return *this;
}

void CString::Format(LPCSTR format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures, and uses up its argument list, hence the copy. The arguments
    // must not point into this string, whose bytes are replaced before the second pass reads them.
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    m_bytes.assign(static_cast<size_t>(std::max(length, 0)), '\0');
    // A formatting error gives a negative length and leaves the string empty.
    if (length > 0)
        std::vsnprintf(m_bytes.data(), m_bytes.size() + 1, format, args);
    va_end(args);
}

BOOL CString::LoadString(UINT id) {
    LPCSTR text = AfxFindResourceString(id);
    m_bytes = text ? text : "";
    return text != nullptr;
}

int CString::Find(char ch, int start) const {
    if (start < 0 || start > GetLength())
        return -1;
    size_t at = m_bytes.find(ch, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(LPCSTR sub, int start) const {
    if (start < 0 || start > GetLength())
        return -1;
    size_t at = m_bytes.find(sub ? sub : "", static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const {
    size_t at = m_bytes.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

CString CString::Left(int count) const {
    return CString(m_bytes.substr(0, static_cast<size_t>(std::clamp(count, 0, GetLength()))));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    first = std::clamp(first, 0, GetLength());
    // Clamped after first, so the room left is never negative: on "abc", Mid(2, 5) gives "c" and
    // Mid(7, 1) gives "".
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_bytes.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString& CString::Trim(LPCSTR targets) {
    const size_t last = m_bytes.find_last_not_of(targets);
    if (last == std::string::npos) {
        m_bytes.clear();
        return *this;
    }
    m_bytes.erase(last + 1);
    m_bytes.erase(0, m_bytes.find_first_not_of(targets));
    return *this;
}

int CString::CompareNoCase(LPCSTR other) const {
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_bytes.c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(other ? other : "");
    for (;; ++a, ++b) {
        int diff = FoldAsciiCase(*a) - FoldAsciiCase(*b);
        // Equal bytes that are both NUL end the loop with 0; a shorter string ends it earlier,
        // since its NUL differs from the other's byte.
        if (diff != 0 || *a == 0)
            return diff;
    }
}
