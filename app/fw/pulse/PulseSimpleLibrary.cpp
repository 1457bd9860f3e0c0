// PulseSimpleLibrary: libpulse-simple opened with dlopen and its functions looked up.
#include "PulseSimpleLibrary.h"

#include <dlfcn.h>

namespace {
template <class Function>
bool Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The whole table, or nothing: a library without one of the functions is not used.
bool ResolveAll(void* library, PulseSimpleLibrary& api) {
    return Resolve(library, "pa_simple_new", api.New) && Resolve(library, "pa_simple_write", api.Write) && Resolve(library, "pa_simple_free", api.Free);
}

const PulseSimpleLibrary* LoadOnce() {
    static PulseSimpleLibrary api;
    // The soname of the ABI the header describes; the library stays loaded until the process ends.
    void* library = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return nullptr;
    if (!ResolveAll(library, api)) {
        dlclose(library);
        return nullptr;
    }
    return &api;
}
}  // namespace

const PulseSimpleLibrary* PulseSimpleLibrary::Load() {
    static const PulseSimpleLibrary* const loaded = LoadOnce();
    return loaded;
}
