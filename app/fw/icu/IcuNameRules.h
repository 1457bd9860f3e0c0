// IcuNameRules: the ICU collator of IcuNameOrder: built from its rules, or opened from the image
// of it that the build writes (IcuNameOrderImage.cpp, by IcuNameImageTool).
#pragma once

#include <unicode/ucol.h>

#include <span>
#include <vector>

// A new collator built from the rules (the caller closes it), or nullptr when ICU refuses them.
UCollator* IcuBuildNameCollator();
// Case ignored: the comparison stops at the secondary strength (diacritics), on normalised text.
void IcuSetNameCollatorStrength(UCollator* collator);
// The image of a collator (ucol_cloneBinary): what ucol_openBinary opens again.
std::vector<unsigned char> IcuCollatorImage(const UCollator* collator);
// The image the build made of IcuBuildNameCollator's collator (ucol_cloneBinary), for
// ucol_openBinary over ICU's root order.
std::span<const unsigned char> IcuNameOrderImage();
