// The one search for a section that the reader and the writer share.
#include "IniSectionSearch.h"

#include "IniReading.h"

namespace ini {

SectionSearch::Role SectionSearch::Place(const ini::Line& line) {
    bool header = line.kind == ini::Line::Header;
    if (m_role == Before && header && !line.clipped && SameSectionName(line.text, m_section))
        m_role = Header;
    else if (m_role == Header || m_role == Inside)
        m_role = header ? After : Inside;
    return m_role;
}

}  // namespace ini
