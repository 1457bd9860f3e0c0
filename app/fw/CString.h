// CString: the framework's string, a counted string of bytes in the system's 8-bit code page.
// Lengths and positions are byte counts; the bytes are kept as they are (no conversion).
#pragma once

#include "Afx.h"

#include <string>

class CString {
public:
    CString() = default;
    CString(LPCSTR text);  // NOLINT: converts like the framework's own string
    CString(LPCSTR text, int length);
    CString(const std::string& bytes);  // NOLINT

    int GetLength() const { return static_cast<int>(m_bytes.size()); }
    BOOL IsEmpty() const { return m_bytes.empty(); }
    void Empty() { m_bytes.clear(); }
    char GetAt(int index) const { return m_bytes[static_cast<size_t>(index)]; }
    operator LPCSTR() const { return m_bytes.c_str(); }  // NOLINT
    const std::string& Bytes() const { return m_bytes; }

    CString& operator=(LPCSTR text);
    CString& operator+=(const CString& other);
    CString& operator+=(char ch);

    // printf-style formatting; the result replaces the string.
    void Format(LPCSTR format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    // Loads a string of the program's string table; FALSE (and the string empty) when there is none.
    BOOL LoadString(UINT id);

    // Position of the first match at or after start, or -1.
    int Find(char ch, int start = 0) const;
    int Find(LPCSTR sub, int start = 0) const;
    int ReverseFind(char ch) const;
    // Parts; counts are clamped to the string.
    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    // Drops the bytes of targets from both ends, as the framework's own string does.
    CString& Trim(LPCSTR targets);

    int CompareNoCase(LPCSTR other) const;

    friend bool operator==(const CString& a, const CString& b) { return a.m_bytes == b.m_bytes; }
    friend bool operator==(const CString& a, LPCSTR b) { return a.m_bytes == (b ? b : ""); }
    friend CString operator+(CString a, const CString& b) { return a += b; }

private:
    std::string m_bytes;
};
