// AfxAnnounce on Win32: through the dialog's live region (Win32Accessibility::Announce).
#include "Win32Platform.h"

#include "Announcement.h"
#include "CWnd.h"
#include "Win32Accessibility.h"

void AfxAnnounce(CWnd* pAbout, const CString& text) {
    if (pAbout != nullptr && pAbout->m_hWnd != nullptr)
        Win32Accessibility::Announce(pAbout->m_hWnd, text);
}
