// Resource identifiers of Tablespin. Plain #defines, so that the Windows resource compiler reads them too.
#pragma once

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_TABLESPIN_DIALOG 102
#define IDD_FAIRPICKS 103
#define IDR_MAINFRAME 128

// What a screen reader is told after an Add and a Remove; %s is the name.
#define IDS_NAME_ADDED 110
#define IDS_NAME_REMOVED 111
// The system-menu entry that opens the Fair Picks dialog.
#define IDS_FAIRPICKS 112

#define IDC_ADD 1000
#define IDC_REMOVE 1001
#define IDC_SPIN 1003
#define IDC_MYSTERY 1004
#define IDC_RESTAURANT_LIST 1005
#define IDC_NEW_RESTAURANT 1008
#define IDC_WINNER 1010
#define IDC_FINAL 1011
// The Fair Picks dialog's controls.
#define IDC_SKIP_RECENT 1012
#define IDC_SKIP_DAYS 1013
#define IDC_OUT_TODAY 1014
#define IDC_RECENT_PICKS 1015

// System-menu commands of the About and Fair Picks entries; the platform keeps the low four bits of system commands.
#define IDM_ABOUTBOX 0x0010
#define IDM_FAIRPICKS 0x0020
