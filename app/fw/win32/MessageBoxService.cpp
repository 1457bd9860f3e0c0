// CMessageBoxService on Win32: MessageBoxW, owned by the owner's window or by none. Texts are
// shown as names are (Win32NameText::Shown): UTF-8 where they are, a list file's path among
// them, else the ANSI code page's.
#include "Win32Platform.h"

#include "CWnd.h"
#include "MessageBoxService.h"
#include "Win32NameText.h"

int CMessageBoxService::Show(CWnd* pOwner, LPCSTR text, LPCSTR caption, UINT type) {
    std::wstring shownText = Win32NameText::Shown(text != nullptr ? text : "");
    std::wstring shownCaption = Win32NameText::Shown(caption != nullptr ? caption : "");
    return ::MessageBoxW(pOwner != nullptr ? pOwner->m_hWnd : nullptr, shownText.c_str(),
                         caption != nullptr ? shownCaption.c_str() : nullptr, type);
}
