// SpinRecord: what one watched spin was, as both subjects (the Windows program under Wine, the
// Linux program in-process) report it, and its one-line text form for the pipe from Wine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SpinRecord {
    // Nanoseconds on the subject's steady clock (the benchmark turns them into its own).
    struct Step {
        int selection = -1, top = 0;  // the entry the step selected, the entry at the box's top
        std::int64_t toneStart = 0, toneEnd = 0, pauseStart = 0, pauseEnd = 0;
        unsigned pause = 0;  // ms
    };
    // The list box's inside (its entries' area), in the pixels of the X window read back.
    struct Box {
        int x = 0, y = 0, width = 0, height = 0, itemHeight = 1;
    };

    Box box;
    std::int64_t clickStart = 0, clickEnd = 0;
    std::vector<Step> steps;
};

// "step sel top toneStart toneEnd pauseStart pauseEnd pause", and back; false when malformed.
std::string FormatStep(const SpinRecord::Step& step);
bool ParseStep(const std::string& line, SpinRecord::Step& step);
