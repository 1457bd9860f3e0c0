// Replacing a file whole and safely: the new text is written beside the old file, synced and
// renamed over it, so that the old file or the new one is on disk at every moment.
#pragma once

#include "Afx.h"
#include "IniWritePlan.h"

#include <cstdio>
#include <string>

namespace ini {

// The file a write goes to: a symbolic link's target, so that the link stays a link.
std::string WriteTarget(LPCSTR path);
// Whether a write may replace what stands at path; exists tells whether anything does.
bool MayReplace(const std::string& path, bool& exists);
// Writes the new text (old: the old file, or nullptr for none) to a file beside path, with the
// old file's permissions when there is one; returns its name, or "" when it could not be
// written (it is then gone again).
std::string WriteFileBeside(const std::string& path, std::FILE* old, const NewText& text);
// Renames the new file over path; false (and the new file removed) when that was refused.
bool PutInPlace(const std::string& temp, const std::string& path);

}  // namespace ini
