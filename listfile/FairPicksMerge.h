// Two copies of the program on one list file: what this copy changed in the [Fair Picks]
// section carried over to the section that other copies have written since this one read it.
#pragma once

#include "FairPicks.h"

// The section the file holds now (theirs) changed as this copy changed it, from opened (the
// section as this copy read it) to mine. Each day keeps one pick: mine's where mine gives that
// day a pick that opened did not have (the later spin's pick stands), theirs' otherwise, so
// picks of different days are all kept. The skip is mine's where mine changed it, else theirs'.
// Places out are joined: theirs', less those that mine no longer has of opened's (a place this
// copy un-checked is removed), with those mine added; what theirs left out meanwhile stays.
// Names are compared byte for byte.
CFairPicks MergeFairPicks(const CFairPicks& opened, const CFairPicks& mine, const CFairPicks& theirs);
