// Win32DialogProcedure: what the dialog procedure of every framework dialog does with a message —
// WM_INITDIALOG to OnInitDialog, WM_HELP to the help command, everything else through the
// message maps (CWnd::OnWndMsg), with DefDlgProc's handling where no handler takes it.
#pragma once

#include "Win32Platform.h"

class CDialog;
struct DialogTemplate;

class Win32DialogProcedure {
public:
    // Posted from WM_INITDIALOG: arrives once the modal loop runs; the dialog is then shown.
    static constexpr UINT kShownMessage = WM_APP + 0x3A1;
    // Posted from WM_INITDIALOG of a dialog that its template shows: its own initialisation,
    // unless that has run already. Sent, it runs the initialisation now if it is still to come.
    static constexpr UINT kInitMessage = WM_APP + 0x3A2;

    // The end of a dialog ended by its WM_INITDIALOG, before it was shown: the window, made at the
    // template's own size, does not fit the screen (Win32DialogFit::Fits).
    static constexpr INT_PTR kTooBig = 0x7F3A0001;
    // Whether the next WM_INITDIALOG measures its window, and ends the dialog with kTooBig when it
    // does not fit: for a window made at its template's size, which DoModal may make again.
    static void MeasureNextDialog(bool measure);

    // The dialog object of the window; WM_INITDIALOG brings it in lParam and binds it.
    static CDialog* DialogOf(HWND hDlg, UINT message, LPARAM lParam);
    static INT_PTR Dispatch(CDialog& dialog, HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
    // The modal loop shows a dialog that is not visible from its template once it first idles;
    // the shown notification must not run before that, so it shows the dialog itself.
    static void ShowIfHidden(HWND hDlg);

private:
    static INT_PTR InitDialog(CDialog& dialog, HWND hDlg, HWND defaultFocus);
    // A dialog that its template shows: the show first, then its own initialisation.
    static INT_PTR InitAfterShow(CDialog& dialog, HWND hDlg, HWND defaultFocus);
    static INT_PTR FinishInit(CDialog& dialog, HWND hDlg);
    static void ForgetPendingInit(HWND hDlg);
    // Before the dialog's own initialisation fills them.
    static void PrepareCheckLists(HWND hDlg, const DialogTemplate& source);
    static INT_PTR Help(CDialog& dialog);
    static INT_PTR ThroughMessageMaps(CDialog& dialog, HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
    // A dialog whose template lies at 0, 0 opens centred over its owner, or the work area.
    static void CenterAutomatically(CDialog& dialog, HWND hDlg);
    // Where CenterAutomatically puts it; false for a template with a place of its own.
    static bool CentredPlace(CDialog& dialog, HWND hDlg, POINT& place);
    static void PlaceOnShow(HWND hDlg, WINDOWPOS& position);
};
