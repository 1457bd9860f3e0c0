// CWnd: the parts shared by both bindings — handles, message-map dispatch and message boxes.
#include "CWnd.h"

#include "MessageBoxService.h"

// Keeps the native handle and sorts the window's messages: OnWndMsg hands WM_COMMAND to OnCommand,
// which passes it on to OnCmdMsg, and looks other messages up in the message map. m_currentMsg
// holds the message in progress for Default().
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

BOOL CWnd::Attach(HWND hWnd) {
    // A held handle is not overwritten: Detach must come before another Attach.
    if (hWnd == nullptr || m_hWnd != nullptr)
        return FALSE;
    m_hWnd = hWnd;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hWnd = m_hWnd;
    m_hWnd = nullptr;
    return hWnd;
}

int CWnd::MessageBox(LPCSTR text, LPCSTR caption, UINT type) {
    return AfxMessageBoxService().Show(this, text, caption ? caption : AfxGetAppName(), type);
}

int AfxMessageBoxNoOwner(LPCSTR text, LPCSTR caption, UINT type) {
    return AfxMessageBoxService().Show(nullptr, text, caption, type);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
    // The reverse of MakeCommandWParam: 0x00010064 gives identifier 0x64 and code 1.
    UINT nID = static_cast<UINT>(wParam & 0xFFFF);
    int nCode = static_cast<int>((wParam >> 16) & 0xFFFF);
    return OnCmdMsg(nID, nCode);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // Put back below, because a handler may cause another message to be dispatched on this window,
    // and Default() must then see the outer one again.
    CurrentMessage outer = m_currentMsg;
    m_currentMsg = {message, wParam, lParam};
    LRESULT result = 0;
    BOOL handled = FALSE;
    if (message == WM_COMMAND) {
        handled = OnCommand(wParam, lParam);
    } else if (const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0)) {
        handled = TRUE;
        switch (entry->nSig) {
        case AfxSig::vv: (this->*entry->pfn.pfnVV)(); break;
        case AfxSig::vwl: (this->*entry->pfn.pfnVWL)(static_cast<UINT>(wParam), lParam); break;
        case AfxSig::hv: result = reinterpret_cast<LRESULT>((this->*entry->pfn.pfnHV)()); break;
        case AfxSig::End: handled = FALSE; break;
        }
    }
    m_currentMsg = outer;
    if (pResult != nullptr)
        *pResult = result;
    return handled;
}
