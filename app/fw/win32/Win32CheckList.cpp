// Win32CheckList: the list view's class, its check boxes and its column.
#include "Win32CheckList.h"

#include "DialogTemplate.h"
#include "Win32LateFunction.h"

#include <commctrl.h>

static_assert(Win32CheckList::kStyle == (LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER));

void Win32CheckList::RegisterClass() {
    static bool registered = false;
    if (registered)
        return;
    // comctl32 at first use, not imported: a window without a check list loads none of it.
    static auto* initialize =
        Win32LateFunction<decltype(::InitCommonControlsEx)>(L"comctl32.dll", "InitCommonControlsEx", kAsManifestSays);
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_LISTVIEW_CLASSES};
    registered = initialize != nullptr && initialize(&classes) != FALSE;
}

void Win32CheckList::RegisterClassFor(const DialogTemplate& source) {
    for (int i = 0; i < source.controlCount; ++i) {
        if (source.controls[i].kind == ControlKind::CheckList) {
            RegisterClass();
            return;
        }
    }
}

void Win32CheckList::Prepare(HWND list) {
    ::SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT,
                   LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    RECT client = {};
    ::GetClientRect(list, &client);
    LVCOLUMNW column = {};
    column.mask = LVCF_WIDTH;
    // Room for the vertical scroll bar, so that a long list scrolls only one way.
    column.cx = client.right - client.left - ::GetSystemMetrics(SM_CXVSCROLL);
    ::SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
}
