// The kernel services in use, and the C-library generator shared by both bindings.
#include "KernelServices.h"

#include <cstdlib>

namespace {
CKernelServices g_defaultKernel;
CKernelServices* g_pKernel = &g_defaultKernel;
}  // namespace

int CKernelServices::rand() { return std::rand(); }

void CKernelServices::srand(unsigned int seed) { std::srand(seed); }

std::time_t CKernelServices::time() { return std::time(nullptr); }

CKernelServices& AfxKernel() { return *g_pKernel; }

CKernelServices* AfxSetKernel(CKernelServices* pKernel) {
    CKernelServices* previous = g_pKernel;
    g_pKernel = pKernel ? pKernel : &g_defaultKernel;
    return previous;
}
