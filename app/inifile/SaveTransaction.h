// A save of one section, whole: the one transaction through which every section of a list
// file is written. In order: the file's save lock (waiting for another copy's save), the
// recovery of a save that died (Recovery.h), the section read as the file holds it now, the
// caller's plan from that read, and the write of what the plan gives (WriteSection): rule 1 of
// StoreRules.h.
#pragma once

#include "BaseTypes.h"
#include "IniSection.h"
#include "StoreStatus.h"

#include <functional>
#include <optional>
#include <string>

namespace ini {

// Given the section as the file holds it now (now: what the read found; block: its bytes, as
// GetSection placed them, in a block of the size asked for), the section's new lines, each
// ended by its NUL (the empty line that ends a block is the string's own), or nothing to
// write nothing. It runs under the lock;
// it may read the file again, but must not wait for the user.
using SectionPlan = std::function<std::optional<std::string>(const SectionRead& now, const char* block)>;

struct SaveRequest {
    std::string path;       // the list file, in the program's one path form
    LPCSTR section;         // the section's name
    DWORD blockSize;        // the size of the block the section is read into
    std::function<void()> onWaiting;  // called once, when this save has to wait for another's
};

// Runs the transaction. Success when the plan's block is on disk, or when the plan wrote
// nothing; otherwise the first failure: the lock not had (another copy's save held it past
// its limit, or the file cannot be opened), a dead save that could not be finished, a file
// that cannot be read (then nothing is planned: a save never writes over what it could not
// read), or the write's own failure. The old file then stays as it was.
Status SaveSection(const SaveRequest& request, const SectionPlan& plan);

}  // namespace ini
