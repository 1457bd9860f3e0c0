// Win32DialogTemplate: one of the program's dialog templates (res/DialogTemplates.h) laid out
// in memory as Windows reads it, for DialogBoxIndirectParamA: a DLGTEMPLATEEX with
// DLGITEMTEMPLATEEX items for an extended template, else a DLGTEMPLATE with DLGITEMTEMPLATEs.
#pragma once

#include "Win32Platform.h"

#include "DialogTemplate.h"

#include <vector>

class Win32DialogTemplate {
public:
    // pointSize: the font's size in points, the template's own unless the dialog must shrink to
    // fit the screen (Win32DialogFit).
    Win32DialogTemplate(const DialogTemplate& source, int pointSize);

    // DWORD-aligned, valid for the object's lifetime.
    LPCDLGTEMPLATEA Get() const { return reinterpret_cast<LPCDLGTEMPLATEA>(m_words.data()); }
    size_t SizeInBytes() const { return m_words.size() * sizeof(WORD); }

private:
    void WriteHeader(const DialogTemplate& source);
    void WriteExtendedHeader(const DialogTemplate& source);
    void WriteItem(const ControlTemplate& control);
    void WriteExtendedItem(const ControlTemplate& control);
    void WriteRectangle(int x, int y, int cx, int cy);
    void WriteClassAndTitle(const ControlTemplate& control);
    // Text in the system's 8-bit code page, as a NUL-ended UTF-16 string.
    void WriteText(LPCSTR text);
    // A NUL-ended UTF-16 string as it stands (a window class's name).
    void WriteWide(const wchar_t* text);
    void WriteOrdinal(WORD value);
    void WriteWord(WORD value) { m_words.push_back(value); }
    void WriteDword(DWORD value);
    void AlignToDword();

    std::vector<WORD> m_words;
    int m_pointSize;
};
