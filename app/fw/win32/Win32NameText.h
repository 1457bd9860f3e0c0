// Win32NameText: a name's bytes as the UTF-16 text Windows' controls hold, and back.
#pragma once

#include "Win32Platform.h"

#include "NameEncoding.h"

#include <string>

namespace Win32NameText {
// The text the bytes stand for: UTF-8 where they are valid UTF-8 (plain ASCII is both), the
// system's ANSI code page otherwise, as the Linux program reads a name as UTF-8 or Windows-1252.
std::wstring Shown(const std::string& bytes);

// The bytes text becomes in a list of this encoding: the ANSI code page (Ansi, Undetermined)
// only where those bytes show back as exactly this text, UTF-8 otherwise. So nothing typed
// turns into "?" or into other letters: Shown(Bytes(text, any)) == text.
std::string Bytes(const std::wstring& text, NameEncoding encoding);
}  // namespace Win32NameText
