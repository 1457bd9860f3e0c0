// The message-box service in use; the binding implements the real boxes (Show).
#include "MessageBoxService.h"

namespace {
CMessageBoxService g_defaultService;
CMessageBoxService* g_pService = &g_defaultService;
}  // namespace

CMessageBoxService& AfxMessageBoxService() { return *g_pService; }

CMessageBoxService* AfxSetMessageBoxService(CMessageBoxService* pService) {
    CMessageBoxService* previous = g_pService;
    g_pService = pService ? pService : &g_defaultService;
    return previous;
}
