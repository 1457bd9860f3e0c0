// Win32EntryBytes: the bytes of each entry of a list box, kept beside the UTF-16 text it shows,
// so that a name comes back byte for byte whatever its encoding. They are the entry's item
// data; the list box is subclassed to free them when entries go (LB_DELETESTRING,
// LB_RESETCONTENT, the window's end).
#pragma once

#include "Win32Platform.h"

#include <string>

class Win32EntryBytes {
public:
    // Keeps bytes as the entry's own, for as long as the entry lasts.
    static void Keep(HWND list, int index, const std::string& bytes);
    // The bytes kept for the entry, or nullptr when none are (an entry that the list box was
    // given otherwise, or no such entry).
    static const std::string* Find(HWND list, int index);

private:
    static LRESULT CALLBACK Procedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam);
    static void ReleaseAll(HWND list);
};
