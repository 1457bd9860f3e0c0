// Message boxes on the null binding: each is answered OK at once.
#include "MessageBoxService.h"

int CMessageBoxService::Show(CWnd*, LPCSTR, LPCSTR, UINT) { return IDOK; }
