// IcuNameText: the text a name's bytes stand for on Linux. A list written by the Linux program
// holds UTF-8; one written by the Windows program holds Windows-1252 (its ANSI code page).
#pragma once

#include <string>

// UTF-8 when the bytes are valid UTF-8 (plain ASCII is both), Windows-1252 otherwise.
std::u16string IcuNameText(const std::string& bytes);
