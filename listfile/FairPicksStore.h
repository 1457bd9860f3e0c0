// The [Fair Picks] section of the list file at g_strIniPath, between the disk and the windows:
// read when a spin or the Fair Picks dialog needs it, and written at once, through the store's
// save transaction (the lock, crash-safe, merged with what other copies wrote meanwhile).
// These writes never touch [Restaurants]: the list's own unsaved changes wait for the question
// at quit.
#pragma once

#include "FairPicks.h"

class CWnd;

// The section as the file holds it now; a file or section that is missing, or cannot be read,
// gives the empty value (the section off).
CFairPicks LoadFairPicks();

// Records name as today's pick, at once and without a question: today's earlier pick, if any,
// is replaced; other days' picks in the file stand. When the file cannot be written, a message
// owned by pOwner says why, and FALSE is returned.
BOOL RecordPick(CWnd* pOwner, const CString& name, const std::string& today);

// Writes what the Fair Picks dialog changed, from opened (the section as the dialog showed it)
// to chosen: the skip, and today's places out. The file's picks, and what other copies changed
// meanwhile in what this dialog did not change, stand. When the file cannot be written, a
// message owned by pOwner says why, and FALSE is returned.
BOOL SaveFairPicksChoices(CWnd* pOwner, const CFairPicks& opened, const CFairPicks& chosen, const std::string& today);
