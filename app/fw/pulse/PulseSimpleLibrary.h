// PulseSimpleLibrary: PulseAudio's simple API, loaded when the tone player first connects.
#pragma once

#include <pulse/simple.h>

// The functions of libpulse-simple that the tone player calls. The library and the dozen sound
// libraries it needs are loaded with dlopen on the connecting thread, so that the program's
// start-up neither loads nor relocates them.
struct PulseSimpleLibrary {
    decltype(&pa_simple_new) New = nullptr;
    decltype(&pa_simple_write) Write = nullptr;
    decltype(&pa_simple_free) Free = nullptr;

    // Loads the library on the first call (from any thread) and keeps it for the process's life;
    // nullptr when the library or one of its functions is missing.
    static const PulseSimpleLibrary* Load();
};
