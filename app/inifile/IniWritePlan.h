// Planning a section write: where the section stands in the old file, and the new file as the
// old bytes kept, the text put in and the old bytes taken up again.
#pragma once

#include "BaseTypes.h"
#include "FileStream.h"
#include "Utf16Text.h"

#include <cstdint>
#include <string>

namespace ini {

// Where the section stands in the old file, and what the writer needs to know of its form.
struct SectionPlace {
    bool found = false;
    std::uint64_t headerEnd = 0;      // just after the header line
    bool headerHasLineEnd = true;
    std::uint64_t bodyEnd = 0;        // just after the section's last line that is not blank
    bool lastLineHasLineEnd = true;   // of the whole file; known when the section was not found
    std::uint64_t fileSize = 0;       // known when the section was not found
    bool ended = false;               // another section follows it
    std::string lineEnd;              // the one the file uses, for the lines written
    FileText encoding = FileText::NoMark;  // a UTF-16 file takes UTF-16 lines
};

// The new file: the old bytes up to keepUpTo, then insert, then the old bytes from resumeAt on.
struct NewText {
    std::uint64_t keepUpTo = 0;
    std::string insert;
    std::uint64_t resumeAt = 0;
};

// Scans the file from its start for the first section named `section`, to the end of the
// section or of the file; the read error if any.
Status FindSection(FileReader& file, LPCSTR section, SectionPlace& place);
// The place of a section in a file that does not exist yet.
SectionPlace PlaceInNewFile();
// The new text that puts block's lines (NUL-ended, the block ended by an empty line) in the
// section's place, or in a new section at the end of the file; in a UTF-16 file as UTF-16 in
// the file's byte order, the program's text converted from the system's code page.
NewText PlanNewText(const SectionPlace& place, LPCSTR section, LPCSTR block);
// Plans the write of block as the section of the file old (nullptr: none yet); a read error
// if any.
Status PlanSectionWrite(FileReader* old, LPCSTR section, LPCSTR block, NewText& text);

}  // namespace ini
