// The main dialog, the About box and the Fair Picks dialog, control by control in template order.
#include "DialogTemplates.h"

#include "Version.h"
#include "resource.h"

namespace {
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

const ControlTemplate kMainControls[] = {
    {IDC_SPIN, ControlKind::Button, "&Spin The Tablespin", 0, 196, 149, 97, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
    // Labels are wider than their texts in MS Sans Serif: where Windows or Wine draw the dialog
    // in another face (Microsoft Sans Serif, Tahoma, Liberation Sans, DejaVu Sans at 96 to 192
    // DPI), a text takes up to 53 dialog units here, and a label too narrow loses its last word.
    {IDC_STATIC, ControlKind::Static, "Restaurant List", 0, 40, 13, 60, 8, kChild | SS_LEFT | WS_GROUP},
    // A tab stop where it stands, after Spin: the keyboard reaches the names, and so Remove, and
    // the label before it stays the label a screen reader reads for it.
    {IDC_RESTAURANT_LIST, ControlKind::ListBox, "", 0, 7, 23, 115, 103,
     kChild | LBS_NOTIFY | LBS_SORT | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
    {IDC_STATIC, ControlKind::Static, "&New Restaurant", 0, 208, 17, 64, 8, kChild | SS_LEFT | WS_TABSTOP},
    {IDC_NEW_RESTAURANT, ControlKind::Edit, "", 0, 175, 29, 118, 14,
     kChild | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
    {IDC_ADD, ControlKind::Button, "&Add New Restaurant", 0, 196, 57, 97, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP},
    {IDC_REMOVE, ControlKind::Button, "&Remove Restaurant", 0, 196, 80, 97, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP},
    {IDC_MYSTERY, ControlKind::Button, "The &Mystery Button", 0, 196, 103, 97, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP},
    {IDCANCEL, ControlKind::Button, "&Quit", 0, 196, 126, 97, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP},
    {IDC_WINNER, ControlKind::Static, "The Winner", 0, 7, 148, 150, 15,
     kChild | SS_CENTER | SS_CENTERIMAGE | SS_SUNKEN | WS_GROUP},
    {IDC_STATIC, ControlKind::Static, "Todays Selection Is...", 0, 7, 135, 150, 8, kChild | SS_CENTER | WS_GROUP},
    {IDC_FINAL, ControlKind::Button, "&Final", 0, 137, 69, 31, 10, kChild | BS_AUTOCHECKBOX | WS_TABSTOP},
};

const ControlTemplate kAboutControls[] = {
    {IDC_STATIC, ControlKind::Static, nullptr, IDR_MAINFRAME, 11, 30, 20, 20, kChild | SS_ICON},
    {IDC_STATIC, ControlKind::Static, "Tablespin Version " TABLESPIN_ABOUT_VERSION, 0, 40, 17, 119, 8,
     kChild | SS_LEFT | SS_NOPREFIX | WS_GROUP},
    {IDC_STATIC, ControlKind::Static, "Settles where the group goes for lunch.", 0, 40, 30, 170, 8,
     kChild | SS_LEFT | WS_GROUP},
    {IDOK, ControlKind::Button, "OK", 0, 178, 7, 32, 14, kChild | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
    // Three words or more, as every line of the box: Orca reads a dialog's lines of text as it
    // opens only from three words up, taking shorter ones for the labels of controls. As wide as
    // the line above it, so that the longer text is not cut where the font is wider.
    {IDC_STATIC, ControlKind::Static, "By the Tablespin developers", 0, 40, 56, 121, 8, kChild | SS_LEFT | WS_GROUP},
    {IDC_STATIC, ControlKind::Static, "Free to use and share.", 0, 40, 43, 121, 8, kChild | SS_LEFT | WS_GROUP},
};

// Skipping first, then the places out today beside the recent picks, OK and Cancel at the
// bottom right. Every label stands just before the control it names and leads to it.
const ControlTemplate kFairPicksControls[] = {
    {IDC_SKIP_RECENT, ControlKind::Button, "&Skip recent picks", 0, 7, 7, 120, 10,
     kChild | BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP},
    {IDC_STATIC, ControlKind::Static, "&Days, today included:", 0, 19, 23, 80, 8, kChild | SS_LEFT},
    {IDC_SKIP_DAYS, ControlKind::Edit, "", 0, 101, 21, 24, 12, kChild | ES_LEFT | ES_NUMBER | WS_BORDER | WS_TABSTOP},
    {IDC_STATIC, ControlKind::Static, "Places &out today:", 0, 7, 41, 104, 8, kChild | SS_LEFT},
    {IDC_OUT_TODAY, ControlKind::CheckList, "", 0, 7, 51, 104, 92, kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
    {IDC_STATIC, ControlKind::Static, "&Recent picks:", 0, 119, 41, 104, 8, kChild | SS_LEFT},
    {IDC_RECENT_PICKS, ControlKind::ListBox, "", 0, 119, 51, 104, 92,
     kChild | LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
    {IDOK, ControlKind::Button, "OK", 0, 119, 149, 50, 14, kChild | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
    {IDCANCEL, ControlKind::Button, "Cancel", 0, 173, 149, 50, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP},
};

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

const DialogTemplate kTemplates[] = {
    {IDD_TABLESPIN_DIALOG, true, 0, 0, 300, 170, kDialogStyle | WS_VISIBLE, WS_EX_APPWINDOW, "Tablespin", 8,
     "MS Sans Serif", 0, false, 1, kMainControls, static_cast<int>(sizeof kMainControls / sizeof kMainControls[0])},
    {IDD_ABOUTBOX, false, 0, 0, 217, 82, kDialogStyle, 0, "About Tablespin", 8, "MS Sans Serif", 0, false, 1,
     kAboutControls, static_cast<int>(sizeof kAboutControls / sizeof kAboutControls[0])},
    {IDD_FAIRPICKS, false, 0, 0, 230, 170, kDialogStyle, 0, "Fair Picks", 8, "MS Sans Serif", 0, false, 1,
     kFairPicksControls, static_cast<int>(sizeof kFairPicksControls / sizeof kFairPicksControls[0])},
};
}  // namespace

const DialogTemplate* FindDialogTemplate(UINT id) {
    for (const DialogTemplate& dialogTemplate : kTemplates) {
        if (dialogTemplate.id == id)
            return &dialogTemplate;
    }
    return nullptr;
}
