// Two copies of the program on one list file: this window's changes carried over to the list
// that another copy has saved since this one loaded it.
#pragma once

#include "fw/CString.h"

#include <vector>

// The list the file holds now (theirs) changed as this window changed its list since the load
// (from loaded to mine), in the order the main dialog's sorted list box would give it
// (AfxGetNameOrder). Names are compared byte for byte and counted with their repeats: each name that
// mine holds fewer times than loaded was removed, and takes one equal name out of theirs (the
// first, when one is still there); each name that mine holds more times than loaded was added,
// and goes in at the place the sorted list box gives it, in mine's order, unless theirs holds it
// more times than loaded too (the other copy added it as well: it stands there once); theirs'
// other names keep their order.
std::vector<CString> MergeListChanges(const std::vector<CString>& loaded, const std::vector<CString>& mine,
                                      const std::vector<CString>& theirs);
