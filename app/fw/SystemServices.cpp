// The system services in use, and the C-library generator shared by both bindings.
#include "SystemServices.h"

#include <cstdlib>

namespace {
CSystemServices g_defaultSystem;
CSystemServices* g_pSystem = &g_defaultSystem;
}  // namespace

int CSystemServices::rand() { return std::rand(); }

void CSystemServices::srand(unsigned int seed) { std::srand(seed); }

std::time_t CSystemServices::time() { return std::time(nullptr); }

CSystemServices& AfxSystem() { return *g_pSystem; }

CSystemServices* AfxSetSystem(CSystemServices* pSystem) {
    CSystemServices* previous = g_pSystem;
    g_pSystem = pSystem ? pSystem : &g_defaultSystem;
    return previous;
}
