// CMessageBoxService on Win32: owned by the owner's window or by none. A text that is UTF-8 (a
// list file's path is, and every fixed text) is shown as its letters through MessageBoxW; any
// other text is the ANSI code page's, through MessageBoxA.
#include "Win32Platform.h"

#include "CWnd.h"
#include "MessageBoxService.h"
#include "Win32PathText.h"

#include <string>

int CMessageBoxService::Show(CWnd* pOwner, LPCSTR text, LPCSTR caption, UINT type) {
    HWND owner = pOwner != nullptr ? pOwner->m_hWnd : nullptr;
    std::wstring wideText, wideCaption;
    if (Win32WideFromUtf8(text != nullptr ? text : "", wideText) &&
        Win32WideFromUtf8(caption != nullptr ? caption : "", wideCaption))
        return ::MessageBoxW(owner, wideText.c_str(), caption != nullptr ? wideCaption.c_str() : nullptr, type);
    return ::MessageBoxA(owner, text, caption, type);
}
