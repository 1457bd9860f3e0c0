// The program's templates as the framework finds them.
#include "DialogTemplate.h"

namespace {
DialogTemplateFinder g_findTemplate = nullptr;
}  // namespace

void AfxSetDialogTemplates(DialogTemplateFinder find) { g_findTemplate = find; }

const DialogTemplate* AfxFindDialogTemplate(UINT id) { return g_findTemplate ? g_findTemplate(id) : nullptr; }
