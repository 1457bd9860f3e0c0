// CMessageBoxService on Win32: MessageBoxA, owned by the owner's window or by none.
#include "Win32Platform.h"

#include "CWnd.h"
#include "MessageBoxService.h"

int CMessageBoxService::Show(CWnd* pOwner, LPCSTR text, LPCSTR caption, UINT type) {
    return ::MessageBoxA(pOwner != nullptr ? pOwner->m_hWnd : nullptr, text, caption, type);
}
