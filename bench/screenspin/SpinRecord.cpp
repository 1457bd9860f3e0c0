// The text form of a spin step.
#include "SpinRecord.h"

#include <cinttypes>
#include <cstdio>

// Writes a step's seven fields as one space-separated line and reads them back in the same order,
// so the two formats must change together.
std::string FormatStep(const SpinRecord::Step& s) {
    char line[160];
    std::snprintf(line, sizeof line, "step %d %d %" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 " %u", s.selection, s.top,
                  s.toneStart, s.toneEnd, s.pauseStart, s.pauseEnd, s.pause);
    return line;
}

bool ParseStep(const std::string& line, SpinRecord::Step& s) {
    // On false, the fields before the mismatch may already be overwritten.
    return std::sscanf(line.c_str(), "step %d %d %" SCNd64 " %" SCNd64 " %" SCNd64 " %" SCNd64 " %u", &s.selection,
                       &s.top, &s.toneStart, &s.toneEnd, &s.pauseStart, &s.pauseEnd, &s.pause) == 7;
}
