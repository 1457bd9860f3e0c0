// ini::LineScanner: splits the bytes of an INI file into lines and classifies each line the way
// the INI section functions read it. It is fed the file in chunks and keeps at most `cap` bytes
// of any one line, so a file of any size or shape is read in bounded memory.
//
// Line ends are LF, CRLF and CR alike. A UTF-8 byte-order mark at the very start is nothing.
// Blanks are spaces and tabs. A line is read as: leading and trailing blanks dropped, blanks on
// either side of its first '=' dropped, everything from a NUL byte to the line end ignored.
// Then: nothing left is a blank line; a first byte ';' makes a comment; a first byte '[' with a
// ']' later on the line makes a section header, whose name is what stands between the '[' and
// the last ']' with the blanks at its ends dropped (however many: a header padded with thousands
// of blanks still names its section, as Windows reads it); anything else is an entry.
//
// Long lines: an entry's text is kept up to `cap` bytes. A header's name is kept up to
// kHeaderNameCap bytes whatever the cap, so that every scanner, the section reader's with its
// block-sized cap and the writer's alike, finds the same headers: a longer name is unknown
// and names no section.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace ini {

// The longest header name that can name a section, in bytes, blanks at its ends not counted.
constexpr std::size_t kHeaderNameCap = 4096;

struct Line {
    enum Kind { Blank, Comment, Header, Entry };
    Kind kind = Blank;
    std::uint64_t begin = 0;  // offset of the line's first byte in the file
    std::uint64_t end = 0;    // offset just after its line end, or the end of the file
    bool hasLineEnd = false;
    // Entry: the line as read (above), when all lines are wanted. Header: the section name.
    // Comment: nothing.
    std::string text;
    // The text was longer than the cap and stops there; a header's name was longer than
    // kHeaderNameCap and is unknown.
    bool clipped = false;
};

class LineScanner {
public:
    // What the handler wants to see next: every line in full, or only the headers (the other
    // lines still arrive, with their kind and offsets but no text), or nothing more.
    enum Want { Everything, HeadersOnly, Stop };
    using LineHandler = std::function<Want(const Line&)>;

    LineScanner(std::size_t cap, Want initial, LineHandler handler);

    // Feeds the next bytes of the file. The first call must hold the first three bytes of the
    // file when it has that many (for the byte-order mark). Returns false once stopped.
    bool Feed(const char* bytes, std::size_t count);
    // Feeds count NUL bytes without their bytes (a sparse file's hole): the first cuts the line
    // it falls in, and the rest change nothing. Returns false once stopped.
    bool FeedNuls(std::uint64_t count);
    // The end of the file: delivers a last line that has no line end.
    void Finish();
    // Called before the first Feed for text that is not the file's own bytes (a UTF-16 file's,
    // after its mark): a UTF-8 mark at its start is then text, as Windows reads it, not a mark.
    void TextHasNoMark() { m_markPossible = false; }

    // The first line end met ("\n", "\r\n" or "\r"); empty while none has been.
    const std::string& FirstLineEnd() const { return m_firstLineEnd; }
    // The bytes taken so far (the file's size after Finish, unless stopped).
    std::uint64_t Offset() const { return m_offset; }

private:
    // A header's name, followed from the byte after the '[' on, apart from the line's text and
    // its cap: the bytes from the first that is not a blank, blanks that may yet be trailing
    // held apart, and how much of them stood before the last ']' so far.
    struct HeaderName {
        std::string name;                // at most kHeaderNameCap bytes; only ever grows
        std::string pendingBlanks;       // blanks after name's last byte
        bool pendingClipped = false;     // there were more of them than fit beside name
        bool clipped = false;            // name outgrew kHeaderNameCap
        std::size_t atLastBracket = 0;   // name's length when the last ']' came
        bool lastBracketClipped = false; // name was clipped by then: the header's name is unknown
        void Take(unsigned char ch);
        void Append(unsigned char ch);
    };

    // What is known of the line being read; reset at each line end.
    struct LineState {
        // What the line is: its first byte that is not a blank tells (blank, ';', '[', other).
        bool sawText = false;         // a byte that is not a blank has come: the line is not blank
        unsigned char first = 0;      // that byte
        bool cutAtNul = false;        // a NUL has come: nothing after it on the line counts
        // Blanks around the first '=' are dropped.
        bool sawEquals = false;       // the line's first '=' has come
        bool valueStarted = false;    // and after it a byte that is not a blank
        // A header: a ']' after the '['; its name ends at the last ']'.
        bool closeBracket = false;    // a ']' has come
        HeaderName header;            // when first is '['
        // The text kept, at most cap bytes.
        std::string text;             // the line as read so far, blanks inside it included
        std::string pendingBlanks;    // blanks that stand inside the text only if a byte follows
        bool clipped = false;         // text reached the cap and bytes were lost
        bool pendingClipped = false;  // pendingBlanks reached the cap and blanks were lost
        void Reset();
    };

    void Take(unsigned char ch);
    void TakeContent(unsigned char ch);
    void TakeBlank(unsigned char ch);
    void Append(unsigned char ch);
    void FlushPendingBlanks();
    struct LineEndSearch {
        static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
        std::size_t nextLF;
        std::size_t nextCR;
        const char* bytes;
        std::size_t count;
        std::size_t From(std::size_t from);
        std::size_t Find(char ch, std::size_t from) const;
    };
    std::size_t SkipIdleBytes(LineEndSearch& search, std::size_t from);
    void NoteBracketOrNul(const char* bytes, std::size_t count);
    bool RestOfLineIsIdle() const;
    bool TextDone() const;
    void EndLine(bool hasLineEnd, const char* lineEnd);
    Line MakeLine(bool hasLineEnd) const;

    std::size_t m_cap;
    Want m_want;
    LineHandler m_handler;
    LineState m_line;
    std::uint64_t m_offset = 0;
    std::uint64_t m_lineBegin = 0;
    bool m_afterCR = false;
    bool m_markPossible = true;
    std::string m_firstLineEnd;
};

}  // namespace ini
