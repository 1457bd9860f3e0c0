// Win32Accessibility: what screen readers learn of the Win32 binding's dialogs beyond what
// Windows tells them itself.
//  - A control that a label above it names (the list box, the edit box) gets that name.
//  - An output field (the winner field) is a polite live region, named after its label and
//    followed by its text ("Todays Selection Is... Taqueria"): screen readers speak a live
//    region's name when it reports a change. Each text set that is not blank reports one change
//    (EVENT_OBJECT_LIVEREGIONCHANGED), after the text and the name are in place.
//  - An announcement goes through a live region of its own, a static child of the dialog that
//    is never drawn, whose text and name become the announced text.
// Names and the live setting are the system's accessibility properties (IAccPropServices, whose
// live setting Windows 8 and later read). Wine 8.0 makes the object but answers E_NOTIMPL to
// every property: the controls then keep Windows' own names, and the changes are reported all
// the same.
// The property services (COM, and the DLLs it loads) are made when a client first asks for an
// accessible object of a dialog or of one of the windows described here (WM_GETOBJECT, which
// every screen reader sends before it reads a name): a start with no screen reader pays nothing
// for them. At that first question every open dialog gets its properties, before the answer, so
// a reader running as the window opens reads the names and the live region all the same.
#pragma once

#include "Win32Platform.h"

#include <oleacc.h>

#include <string>

struct DialogTemplate;

class Win32Accessibility {
public:
    // Names the dialog's controls from its template and makes its output fields live regions;
    // before the dialog's own initialisation sets their first texts.
    static void Describe(HWND hDlg, const DialogTemplate& dialogTemplate);
    // Has a screen reader speak `text` (its bytes read as a name is shown) once, through the live region of
    // hAbout's dialog.
    static void Announce(HWND hAbout, LPCSTR text);
    // Takes the properties off the dialog's controls while they still exist (its WM_DESTROY).
    static void Forget(HWND hDlg);
    // A client asks for an accessible object of one of the dialog's windows (WM_GETOBJECT).
    static void OnClientAsks();

    // Test seam: the property services to use (nullptr: the system's); returns the previous ones.
    // The process is then as one that no client has asked yet.
    static IAccPropServices* UseServices(IAccPropServices* services);
    // The announcement's live region of a dialog, once something has been announced there.
    static HWND AnnouncementOf(HWND hDlg) { return ::GetDlgItem(hDlg, kAnnouncementId); }

private:
    // Not a control identifier of any template.
    static constexpr int kAnnouncementId = 0x7A00;

    // What a subclassed window is to this class.
    enum Role : UINT_PTR { kNamedControl = 1, kOutputField, kAnnouncement };

    // The services once a client has asked (made then), else nullptr.
    static IAccPropServices* Services();
    static void Apply(HWND hDlg, const DialogTemplate& dialogTemplate);
    static void SetName(HWND hWnd, const std::wstring& name);
    static void MakeLiveRegion(HWND hWnd);
    static void ReportChange(HWND hWnd) {
        ::NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, hWnd, OBJID_CLIENT, CHILDID_SELF);
    }
    static LRESULT CALLBACK Described(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR role,
                                      DWORD_PTR label);
    static void OnOutputText(HWND hWnd, LPCSTR label);
};
