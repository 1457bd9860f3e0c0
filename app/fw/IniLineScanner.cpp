// CIniLineScanner: the INI file's bytes as classified lines, read in bounded memory.
#include "IniLineScanner.h"

#include <cstring>
#include <utility>

namespace {
bool IsBlank(unsigned char ch) { return ch == ' ' || ch == '\t'; }

bool StartsWithByteOrderMark(const char* bytes, std::size_t count) {
    return count >= 3 && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0;
}

std::string TrimBlanks(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && IsBlank(static_cast<unsigned char>(text[last - 1])))
        --last;
    return text.substr(first, last - first);
}
}  // namespace

// The handler gets each line as it ends, and the Want it returns governs the bytes after that
// line. cap bounds the text kept of a line, while its offsets still count every byte.
CIniLineScanner::CIniLineScanner(std::size_t cap, Want initial, LineHandler handler)
    : m_cap(cap), m_want(initial), m_handler(std::move(handler)) {}

bool CIniLineScanner::Feed(const char* bytes, std::size_t count) {
    std::size_t i = 0;
    // The mark must arrive whole in one call. Offsets are file positions, so the first line then
    // begins at 3.
    if (m_offset == 0 && StartsWithByteOrderMark(bytes, count)) {
        i = 3;
        m_offset = m_lineBegin = 3;
    }
    while (i < count && m_want != Stop) {
        // A line that cannot be a header is of no interest byte by byte while headers are all
        // that is wanted: jump to its end.
        if (m_want == HeadersOnly && !m_afterCR && m_line.sawText && m_line.first != '[') {
            // The handler still gets such a line with its true begin and end, but its text stops
            // where the jump began. Take handles the line end itself, so a pending CR must be
            // settled before any jump.
            std::size_t next = SkipToLineEnd(bytes, i, count);
            m_offset += next - i;
            i = next;
            if (i == count)
                break;
        }
        Take(static_cast<unsigned char>(bytes[i++]));
    }
    return m_want != Stop;
}

std::size_t CIniLineScanner::SkipToLineEnd(const char* bytes, std::size_t from, std::size_t count) {
    while (from < count && bytes[from] != '\n' && bytes[from] != '\r')
        ++from;
    return from;
}

void CIniLineScanner::Finish() {
    if (m_want == Stop)
        return;
    // The input ended in a CR that was still waiting for a possible LF.
    if (m_afterCR) {
        m_afterCR = false;
        EndLine(true, "\r");
    } else if (m_offset > m_lineBegin) {
        // Bytes counted since m_lineBegin are a last line without a line end; after a final line
        // end the two are equal and no empty line is reported.
        EndLine(false, "");
    }
}

// A CR is held until the next byte, even across Feed calls, to tell CRLF from a lone CR: in
// "a\r\nb" the first line ends at offset 3, in "a\rb" at offset 2.
void CIniLineScanner::Take(unsigned char ch) {
    if (m_afterCR) {
        m_afterCR = false;
        if (ch == '\n') {
            ++m_offset;
            EndLine(true, "\r\n");
            return;
        }
        // Ends the old line before ch is counted, so that ch belongs to the next one.
        EndLine(true, "\r");
        if (m_want == Stop)
            return;
    }
    ++m_offset;
    if (ch == '\n')
        EndLine(true, "\n");
    else if (ch == '\r')
        m_afterCR = true;
    else
        TakeContent(ch);
}

void CIniLineScanner::TakeContent(unsigned char ch) {
    LineState& line = m_line;
    if (line.cutAtNul)
        return;
    if (ch == 0) {
        // The rest of the line stays out of its text, though Take goes on counting its bytes.
        line.cutAtNul = true;
        return;
    }
    if (IsBlank(ch)) {
        TakeBlank(ch);
        return;
    }
    if (!line.sawText) {
        line.sawText = true;
        line.first = ch;
    }
    // Only the first '=' divides the line, so "a = b = c" is kept as "a=b = c".
    if (ch == '=' && !line.sawEquals) {
        // Blanks before the first '=' belong to neither the key nor the value.
        line.sawEquals = true;
        line.pendingBlanks.clear();
        line.pendingClipped = false;
        Append(ch);
        return;
    }
    FlushPendingBlanks();
    Append(ch);
    line.valueStarted = line.sawEquals;
    // Each ']' replaces the one before, so "[a]b]" is a header named "a]b".
    if (ch == ']') {
        line.closeBracket = true;
        line.bracketClipped = line.clipped;
        line.lastBracket = line.clipped ? 0 : line.text.size() - 1;
    }
}

// Blanks wait until a later byte shows they stand inside the text; at the line's end they go.
void CIniLineScanner::TakeBlank(unsigned char ch) {
    LineState& line = m_line;
    if (!line.sawText || (line.sawEquals && !line.valueStarted))
        return;
    if (line.pendingBlanks.size() < m_cap)
        line.pendingBlanks.push_back(static_cast<char>(ch));
    else
        line.pendingClipped = true;
}

void CIniLineScanner::FlushPendingBlanks() {
    LineState& line = m_line;
    for (char blank : line.pendingBlanks)
        Append(static_cast<unsigned char>(blank));
    // Blanks dropped at the cap count as clipping only now that a later byte has shown them to be
    // inside the text.
    line.clipped = line.clipped || line.pendingClipped;
    line.pendingBlanks.clear();
    line.pendingClipped = false;
}

void CIniLineScanner::Append(unsigned char ch) {
    if (m_line.text.size() < m_cap)
        m_line.text.push_back(static_cast<char>(ch));
    else
        m_line.clipped = true;
}

CIniLine CIniLineScanner::MakeLine(bool hasLineEnd) const {
    const LineState& state = m_line;
    CIniLine line;
    line.begin = m_lineBegin;
    line.end = m_offset;
    line.hasLineEnd = hasLineEnd;
    line.clipped = state.clipped;
    if (!state.sawText)
        line.kind = CIniLine::Blank;
    else if (state.first == ';')
        line.kind = CIniLine::Comment;
    else if (state.first == '[' && state.closeBracket)
        line.kind = CIniLine::Header;
    else
        line.kind = CIniLine::Entry;
    if (line.kind != CIniLine::Header) {
        line.text = state.text;
    } else if (state.bracketClipped) {
        // The closing bracket lay past the cap, so the name is not whole and text stays empty.
        line.clipped = true;
    } else {
        // What follows the last bracket is no part of the name, so its clipping does not matter.
        // In "[ab] x" lastBracket is 3, and two characters from position 1 give "ab".
        line.clipped = false;
        line.text = TrimBlanks(state.text.substr(1, state.lastBracket - 1));
    }
    return line;
}

void CIniLineScanner::EndLine(bool hasLineEnd, const char* lineEnd) {
    if (hasLineEnd && m_firstLineEnd.empty())
        m_firstLineEnd = lineEnd;
    // MakeLine reads m_line and m_lineBegin, so it must run before both are reset for the next
    // line.
    CIniLine line = MakeLine(hasLineEnd);
    m_line = LineState();
    m_lineBegin = m_offset;
    m_want = m_handler(line);
}
