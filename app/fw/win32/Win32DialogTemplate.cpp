// Win32DialogTemplate: the binary dialog templates, field by field in Windows' order.
#include "Win32DialogTemplate.h"

#include "Win32CheckList.h"

namespace {
// The predefined window classes of dialog items, as the ordinals templates use for them.
WORD ClassOrdinal(ControlKind kind) {
    switch (kind) {
    case ControlKind::Button: return 0x0080;
    case ControlKind::Edit: return 0x0081;
    case ControlKind::Static: return 0x0082;
    case ControlKind::ListBox: return 0x0083;
    case ControlKind::CheckList: break;  // a class of comctl32's, named
    }
    return 0x0082;
}
// A check list is a list view: its own styles come with the template's.
DWORD StyleOf(const ControlTemplate& control) {
    return control.kind == ControlKind::CheckList ? control.style | Win32CheckList::kStyle : control.style;
}
}  // namespace

Win32DialogTemplate::Win32DialogTemplate(const DialogTemplate& source, int pointSize) : m_pointSize(pointSize) {
    if (source.extended)
        WriteExtendedHeader(source);
    else
        WriteHeader(source);
    for (int i = 0; i < source.controlCount; ++i) {
        AlignToDword();
        if (source.extended)
            WriteExtendedItem(source.controls[i]);
        else
            WriteItem(source.controls[i]);
    }
}

void Win32DialogTemplate::WriteHeader(const DialogTemplate& source) {
    WriteDword(source.style);
    WriteDword(source.exStyle);
    WriteWord(static_cast<WORD>(source.controlCount));
    WriteRectangle(source.x, source.y, source.cx, source.cy);
    WriteWord(0);  // no menu
    WriteWord(0);  // the predefined dialog class
    WriteText(source.caption);
    if (source.style & DS_SETFONT) {
        WriteWord(static_cast<WORD>(m_pointSize));
        WriteText(source.faceName);
    }
}

void Win32DialogTemplate::WriteExtendedHeader(const DialogTemplate& source) {
    WriteWord(1);       // dlgVer
    WriteWord(0xFFFF);  // signature of an extended template
    WriteDword(0);      // no help identifier
    WriteDword(source.exStyle);
    WriteDword(source.style);
    WriteWord(static_cast<WORD>(source.controlCount));
    WriteRectangle(source.x, source.y, source.cx, source.cy);
    WriteWord(0);
    WriteWord(0);
    WriteText(source.caption);
    if (source.style & DS_SETFONT) {
        WriteWord(static_cast<WORD>(m_pointSize));
        WriteWord(static_cast<WORD>(source.weight));
        WriteWord(static_cast<WORD>((source.italic ? 1 : 0) | (source.charset << 8)));  // italic, charset bytes
        WriteText(source.faceName);
    }
}

void Win32DialogTemplate::WriteItem(const ControlTemplate& control) {
    WriteDword(StyleOf(control));
    WriteDword(0);  // no extended style
    WriteRectangle(control.x, control.y, control.cx, control.cy);
    WriteWord(static_cast<WORD>(control.id));
    WriteClassAndTitle(control);
}

void Win32DialogTemplate::WriteExtendedItem(const ControlTemplate& control) {
    WriteDword(0);  // no help identifier
    WriteDword(0);  // no extended style
    WriteDword(StyleOf(control));
    WriteRectangle(control.x, control.y, control.cx, control.cy);
    WriteDword(static_cast<DWORD>(control.id));
    WriteClassAndTitle(control);
}

void Win32DialogTemplate::WriteRectangle(int x, int y, int cx, int cy) {
    // Coordinates are signed 16-bit values, so -5 is stored as 0xFFFB.
    for (int value : {x, y, cx, cy})
        WriteWord(static_cast<WORD>(static_cast<short>(value)));
}

void Win32DialogTemplate::WriteClassAndTitle(const ControlTemplate& control) {
    if (control.kind == ControlKind::CheckList)
        WriteWide(Win32CheckList::kClassName);
    else
        WriteOrdinal(ClassOrdinal(control.kind));
    if (control.iconId != 0)
        WriteOrdinal(static_cast<WORD>(control.iconId));  // an SS_ICON static names its icon
    else
        WriteText(control.text);
    WriteWord(0);  // no creation data
}

void Win32DialogTemplate::WriteText(LPCSTR text) {
    // Null and empty text both become a single zero word, which Windows reads as an empty string,
    // or as no menu or default class in those fields.
    if (text == nullptr || *text == '\0') {
        WriteWord(0);
        return;
    }
    // Length -1 makes the call count the terminating NUL as well: "OK" gives 3, so the vector
    // needs no extra element.
    int length = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::vector<wchar_t> wide(static_cast<size_t>(length));
    ::MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
    for (wchar_t ch : wide)
        WriteWord(static_cast<WORD>(ch));  // the NUL included
}

void Win32DialogTemplate::WriteWide(const wchar_t* text) {
    for (const wchar_t* ch = text; *ch != L'\0'; ++ch)
        WriteWord(static_cast<WORD>(*ch));
    WriteWord(0);
}

void Win32DialogTemplate::WriteOrdinal(WORD value) {
    // 0xFFFF in the first word tells Windows that an ordinal follows instead of a string; a
    // button's class is thus 0xFFFF, 0x0080.
    WriteWord(0xFFFF);
    WriteWord(value);
}

void Win32DialogTemplate::WriteDword(DWORD value) {
    // Low word first, as a little-endian DWORD lies in memory: 0x80C80040 is written as 0x0040,
    // 0x80C8.
    WriteWord(static_cast<WORD>(value & 0xFFFF));
    WriteWord(static_cast<WORD>(value >> 16));
}

void Win32DialogTemplate::AlignToDword() {
    // An even count of 16-bit words is a whole number of DWORDs. A plain header with caption "A"
    // and no font takes 13 words, so one zero word brings the first item to word 14.
    if (m_words.size() % 2 != 0)
        WriteWord(0);
}
