// The [Fair Picks] section of the list file at g_strIniPath, between the disk and the windows:
// read when a spin or the Fair Picks dialog needs it, and written at once, through the store's
// save transaction (the lock, crash-safe, merged with what other copies wrote meanwhile).
// These writes never touch [Restaurants]: the list's own unsaved changes wait for the question
// at quit.
#pragma once

#include "FairPicks.h"

#include <optional>

class CWnd;

// The block a read of the section takes: room for any section the program writes (60 days'
// picks of 255-byte names, and every name of a full list out today).
constexpr DWORD kFairPicksBlockSize = 196608;

// The section as the file holds it now; a file or section that is missing, or cannot be read,
// gives the empty value (the section off).
CFairPicks LoadFairPicks();
// The same, but nothing (std::nullopt) when the file holds no such section, or cannot be read:
// only a file with the section has picks recorded in it.
std::optional<CFairPicks> LoadStoredFairPicks();

// Records name as today's pick, at once and without a question: today's earlier pick, if any,
// is replaced; other days' picks in the file stand, and so do its skip and places out. A file
// that holds no such section (now, under the lock) is left as it is, and TRUE returned. When the
// file cannot be written, a message owned by pOwner ("Pick Not Recorded") says why, and FALSE is
// returned.
BOOL RecordPick(CWnd* pOwner, const CString& name, const std::string& today);

// Writes what the Fair Picks dialog changed, from opened (the section as the dialog showed it)
// to chosen: the skip, and today's places out. The file's picks, and what other copies changed
// meanwhile in what this dialog did not change, stand (MergeFairPicks); a file without the section
// gets it. When the file cannot be written, a message owned by pOwner ("Fair Picks Not Saved")
// says why, and FALSE is returned.
BOOL SaveFairPicksChoices(CWnd* pOwner, const CFairPicks& opened, const CFairPicks& chosen, const std::string& today);
