// The one search for a section that the reader and the writer share: which lines of a file are
// the section's, so that whatever a load reads is what a save replaces.
#pragma once

#include "BaseTypes.h"
#include "LineScanner.h"

namespace ini {

class SectionSearch {
public:
    // Where a line stands: before the section, its header, inside it (any line up to the next
    // header), or after it (the next header, and the search is over).
    enum Role { Before, Header, Inside, After };

    // section: the name looked for (ASCII case ignored, blanks at its ends ignored).
    explicit SectionSearch(LPCSTR section) : m_section(section) {}

    // The role of the next line of the file, given in order. The first header whose name is
    // known (not clipped) and names the section starts it; the next header of any name ends it.
    Role Place(const ini::Line& line);
    bool Found() const { return m_role != Before; }

private:
    LPCSTR m_section;
    Role m_role = Before;
};

}  // namespace ini
