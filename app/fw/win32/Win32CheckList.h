// Win32CheckList: the Win32 binding's check list, a report-view list view of one column whose
// entries have check boxes (LVS_EX_CHECKBOXES). Screen readers get each entry's name and checked
// state from the list view itself.
#pragma once

#include "Win32Platform.h"

struct DialogTemplate;

class Win32CheckList {
public:
    // The window class a dialog template names for the check list.
    static constexpr const wchar_t* kClassName = L"SysListView32";
    // The list-view styles every check list has, beside its template's.
    static constexpr DWORD kStyle = 0x0001 | 0x0004 | 0x0008 | 0x4000;  // report, one selected, shown always, no header

    // Registers the list view's class, once, before a dialog that has one is made.
    static void RegisterClass();
    // The same, when the dialog made from source has a check list.
    static void RegisterClassFor(const DialogTemplate& source);
    // Gives a check list made from a template its check boxes and its one column, the list's width.
    static void Prepare(HWND list);
};
