// ini::LineScanner: the INI file's bytes as classified lines, read in bounded memory.
#include "LineScanner.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
bool IsBlank(unsigned char ch) { return ch == ' ' || ch == '\t'; }

bool StartsWithByteOrderMark(const char* bytes, std::size_t count) {
    return count >= 3 && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0;
}
}  // namespace

// A byte after the '[': blanks before the name are nothing, blanks inside it wait until a byte
// that is not a blank shows they stand inside it.
void ini::LineScanner::HeaderName::Take(unsigned char ch) {
    if (IsBlank(ch)) {
        if (name.empty() && !clipped)
            return;
        if (name.size() + pendingBlanks.size() < kHeaderNameCap)
            pendingBlanks.push_back(static_cast<char>(ch));
        else
            pendingClipped = true;
        return;
    }
    if (ch == ']') {
        atLastBracket = name.size();
        lastBracketClipped = clipped;
    }
    clipped = clipped || pendingClipped;
    for (char blank : pendingBlanks)
        Append(static_cast<unsigned char>(blank));
    pendingBlanks.clear();
    pendingClipped = false;
    Append(ch);
}

// Clears the state for the next line; the strings keep their room, since a file of millions of
// short lines would otherwise spend its time building and freeing them.
void ini::LineScanner::LineState::Reset() {
    sawText = cutAtNul = sawEquals = valueStarted = closeBracket = clipped = pendingClipped = false;
    first = 0;
    header.name.clear();
    header.pendingBlanks.clear();
    header.pendingClipped = header.clipped = header.lastBracketClipped = false;
    header.atLastBracket = 0;
    text.clear();
    pendingBlanks.clear();
}

void ini::LineScanner::HeaderName::Append(unsigned char ch) {
    if (!clipped && name.size() < kHeaderNameCap)
        name.push_back(static_cast<char>(ch));
    else
        clipped = true;
}

ini::LineScanner::LineScanner(std::size_t cap, Want initial, LineHandler handler)
    : m_cap(cap), m_want(initial), m_handler(std::move(handler)) {}

bool ini::LineScanner::Feed(const char* bytes, std::size_t count) {
    std::size_t i = 0;
    if (m_markPossible && m_offset == 0 && StartsWithByteOrderMark(bytes, count)) {
        i = 3;
        m_offset = m_lineBegin = 3;
    }
    LineEndSearch search{LineEndSearch::kUnknown, LineEndSearch::kUnknown, bytes, count};
    while (i < count && m_want != Stop) {
        std::size_t next = SkipIdleBytes(search, i);
        m_offset += next - i;
        i = next;
        if (i < count)
            Take(static_cast<unsigned char>(bytes[i++]));
    }
    return m_want != Stop;
}

bool ini::LineScanner::FeedNuls(std::uint64_t count) {
    const char nul = '\0';
    if (count == 0 || !Feed(&nul, 1))
        return m_want != Stop;
    m_offset += count - 1;
    return true;
}

// Jumps over the bytes of the current line that cannot change what it gives; returns where
// byte-by-byte reading goes on.
std::size_t ini::LineScanner::SkipIdleBytes(LineEndSearch& search, std::size_t from) {
    if (m_afterCR)
        return from;
    if (RestOfLineIsIdle())
        return search.From(from);
    if (TextDone() && m_line.first == '[' && m_line.header.clipped) {
        // Past both caps only a ']' (a header after all) or a NUL (the end of it) still counts.
        std::size_t end = search.From(from);
        NoteBracketOrNul(search.bytes + from, end - from);
        return end;
    }
    return from;
}

void ini::LineScanner::NoteBracketOrNul(const char* bytes, std::size_t count) {
    const char* bracket = static_cast<const char*>(std::memchr(bytes, ']', count));
    std::size_t beforeBracket = bracket ? static_cast<std::size_t>(bracket - bytes) : count;
    if (std::memchr(bytes, '\0', beforeBracket))
        m_line.cutAtNul = true;
    else if (bracket)
        m_line.closeBracket = m_line.header.lastBracketClipped = true;
}

// No more of the line's text is kept: it reached the cap, or only headers are wanted.
bool ini::LineScanner::TextDone() const { return m_want == HeadersOnly || m_line.clipped; }

// Nothing later on the line can change what it gives: it is cut at a NUL, it is a comment, or
// no more of its text is kept (TextDone) and it cannot become a header with a known name.
bool ini::LineScanner::RestOfLineIsIdle() const {
    const LineState& line = m_line;
    if (line.cutAtNul)
        return true;
    if (!line.sawText)
        return false;
    return line.first == ';' || (TextDone() && (line.first != '[' || line.header.lastBracketClipped));
}

// The next line end at or after a position, remembering the next LF and CR found so far so
// that each is searched for once per chunk.
std::size_t ini::LineScanner::LineEndSearch::From(std::size_t from) {
    if (nextLF == kUnknown || nextLF < from)
        nextLF = Find('\n', from);
    if (nextCR == kUnknown || nextCR < from)
        nextCR = Find('\r', from);
    return std::min(nextLF, nextCR);
}

std::size_t ini::LineScanner::LineEndSearch::Find(char ch, std::size_t from) const {
    const void* found = std::memchr(bytes + from, ch, count - from);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes) : count;
}

void ini::LineScanner::Finish() {
    if (m_want == Stop)
        return;
    if (m_afterCR) {
        m_afterCR = false;
        EndLine(true, "\r");
    } else if (m_offset > m_lineBegin) {
        EndLine(false, "");
    }
}

void ini::LineScanner::Take(unsigned char ch) {
    if (m_afterCR) {
        m_afterCR = false;
        if (ch == '\n') {
            ++m_offset;
            EndLine(true, "\r\n");
            return;
        }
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

void ini::LineScanner::TakeContent(unsigned char ch) {
    LineState& line = m_line;
    if (line.cutAtNul)
        return;
    if (ch == 0) {
        line.cutAtNul = true;
        return;
    }
    if (line.sawText && line.first == '[')
        line.header.Take(ch);
    if (IsBlank(ch)) {
        TakeBlank(ch);
        return;
    }
    if (!line.sawText) {
        line.sawText = true;
        line.first = ch;
    }
    if (m_want == HeadersOnly) {
        // An entry's text is not given (the want changes only at a line's end); a header's
        // name is followed apart.
        line.closeBracket = line.closeBracket || ch == ']';
        return;
    }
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
    if (ch == ']')
        line.closeBracket = true;
}

// Blanks wait until a later byte shows they stand inside the text; at the line's end they go.
void ini::LineScanner::TakeBlank(unsigned char ch) {
    LineState& line = m_line;
    if (!line.sawText || (line.sawEquals && !line.valueStarted) || m_want == HeadersOnly)
        return;
    if (line.pendingBlanks.size() < m_cap)
        line.pendingBlanks.push_back(static_cast<char>(ch));
    else
        line.pendingClipped = true;
}

void ini::LineScanner::FlushPendingBlanks() {
    LineState& line = m_line;
    for (char blank : line.pendingBlanks)
        Append(static_cast<unsigned char>(blank));
    line.clipped = line.clipped || line.pendingClipped;
    line.pendingBlanks.clear();
    line.pendingClipped = false;
}

void ini::LineScanner::Append(unsigned char ch) {
    if (m_line.text.size() < m_cap)
        m_line.text.push_back(static_cast<char>(ch));
    else
        m_line.clipped = true;
}

ini::Line ini::LineScanner::MakeLine(bool hasLineEnd) const {
    const LineState& state = m_line;
    ini::Line line;
    line.begin = m_lineBegin;
    line.end = m_offset;
    line.hasLineEnd = hasLineEnd;
    line.clipped = state.clipped;
    if (!state.sawText)
        line.kind = ini::Line::Blank;
    else if (state.first == ';')
        line.kind = ini::Line::Comment;
    else if (state.first == '[' && state.closeBracket)
        line.kind = ini::Line::Header;
    else
        line.kind = ini::Line::Entry;
    if (line.kind == ini::Line::Entry && m_want != HeadersOnly) {
        line.text = state.text;
    } else if (line.kind != ini::Line::Header) {
        // A comment's text, or an entry's while only headers are wanted, is of no use.
    } else {
        line.clipped = state.header.lastBracketClipped;
        if (!line.clipped)
            line.text = state.header.name.substr(0, state.header.atLastBracket);
    }
    return line;
}

void ini::LineScanner::EndLine(bool hasLineEnd, const char* lineEnd) {
    if (hasLineEnd && m_firstLineEnd.empty())
        m_firstLineEnd = lineEnd;
    ini::Line line = MakeLine(hasLineEnd);
    m_line.Reset();
    m_lineBegin = m_offset;
    m_want = m_handler(line);
}
