// Win32EntryBytes: each list-box entry's bytes, as its item data, freed with the entry.
#include "Win32EntryBytes.h"

namespace {
// The list box's own window procedure, kept while the subclass is in place.
constexpr const wchar_t* kPreviousProcedure = L"Tablespin.EntryBytes.Procedure";

std::string* Kept(HWND list, WPARAM index) {
    LRESULT data = ::SendMessageW(list, LB_GETITEMDATA, index, 0);
    return data == LB_ERR ? nullptr : reinterpret_cast<std::string*>(data);
}

WNDPROC PreviousProcedure(HWND list) { return reinterpret_cast<WNDPROC>(::GetPropW(list, kPreviousProcedure)); }
}  // namespace

void Win32EntryBytes::Keep(HWND list, int index, const std::string& bytes) {
    if (index < 0)
        return;
    if (PreviousProcedure(list) == nullptr) {
        LONG_PTR previous = ::SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
        ::SetPropW(list, kPreviousProcedure, reinterpret_cast<HANDLE>(previous));
    }
    delete Kept(list, static_cast<WPARAM>(index));
    ::SendMessageW(list, LB_SETITEMDATA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(new std::string(bytes)));
}

const std::string* Win32EntryBytes::Find(HWND list, int index) {
    return index < 0 ? nullptr : Kept(list, static_cast<WPARAM>(index));
}

void Win32EntryBytes::ReleaseAll(HWND list) {
    auto count = static_cast<WPARAM>(::SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (WPARAM i = 0; i < count; ++i) {
        std::string* kept = Kept(list, i);
        ::SendMessageW(list, LB_SETITEMDATA, i, 0);
        delete kept;
    }
}

LRESULT CALLBACK Win32EntryBytes::Procedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC previous = PreviousProcedure(list);
    switch (message) {
    case LB_DELETESTRING: {
        // Taken from the entry first: the list box empties itself with LB_RESETCONTENT when the
        // entry is its last one (Wine 8.0), which must not free them a second time.
        std::string* kept = Kept(list, wParam);
        ::SendMessageW(list, LB_SETITEMDATA, wParam, 0);
        LRESULT result = ::CallWindowProcW(previous, list, message, wParam, lParam);
        if (result == LB_ERR && kept != nullptr)
            ::SendMessageW(list, LB_SETITEMDATA, wParam, reinterpret_cast<LPARAM>(kept));
        else
            delete kept;
        return result;
    }
    case LB_RESETCONTENT:
    case WM_DESTROY: ReleaseAll(list); break;
    case WM_NCDESTROY:
        ::SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        ::RemovePropW(list, kPreviousProcedure);
        break;
    default: break;
    }
    return ::CallWindowProcW(previous, list, message, wParam, lParam);
}
