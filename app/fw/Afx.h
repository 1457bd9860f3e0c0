// Basic types and constants of the framework, shared by the program and both bindings.
// The values are the Windows ones, so that the Win32 binding can pass them straight on;
// each constant is guarded because binding files include <windows.h> first.
#pragma once

#include "BaseTypes.h"

#include <cstddef>
#include <cstdint>

typedef std::uintptr_t UINT_PTR;
typedef std::uintptr_t ULONG_PTR;
typedef std::intptr_t LONG_PTR;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef std::intptr_t INT_PTR;

// Native handles stay opaque: the Win32 binding holds real handles in them,
// the Qt binding pointers to its own objects.
struct HWND__;
typedef HWND__* HWND;
struct HICON__;
typedef HICON__* HICON;
typedef HICON HCURSOR;
struct HDC__;
typedef HDC__* HDC;
struct HMENU__;
typedef HMENU__* HMENU;

// A rectangle in pixels: left and top inside, right and bottom just outside.
struct CRect {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
    int Width() const { return static_cast<int>(right - left); }
    int Height() const { return static_cast<int>(bottom - top); }
};

// Dialog results and message-box answers.
#ifndef IDOK
#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7
#endif
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Message-box styles.
#ifndef MB_OK
#define MB_OK 0x00000000L
#define MB_YESNO 0x00000004L
#define MB_ICONERROR 0x00000010L
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONWARNING 0x00000030L
#define MB_ICONINFORMATION 0x00000040L
#endif
#ifndef MB_ICONMASK
#define MB_ICONMASK 0x000000F0L
#endif
#ifndef MB_TYPEMASK
#define MB_TYPEMASK 0x0000000FL
#endif

// Window messages that the message maps route.
#ifndef WM_PAINT
#define WM_PAINT 0x000F
#define WM_ICONERASEBKGND 0x0027
#define WM_QUERYDRAGICON 0x0037
#define WM_SETICON 0x0080
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#endif
#ifndef BN_CLICKED
#define BN_CLICKED 0
#endif

// System commands.
#ifndef SC_CLOSE
#define SC_CLOSE 0xF060
#endif

// List-box results.
#ifndef LB_ERR
#define LB_ERR (-1)
#endif

// Button state word.
#ifndef BST_CHECKED
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_INDETERMINATE 0x0002
#define BST_PUSHED 0x0004
#define BST_FOCUS 0x0008
#endif

// Menus.
#ifndef MF_STRING
#define MF_STRING 0x00000000L
#define MF_SEPARATOR 0x00000800L
#endif

// Icons and metrics.
#ifndef ICON_BIG
#define ICON_SMALL 0
#define ICON_BIG 1
#endif
#ifndef SM_CXICON
#define SM_CXICON 11
#define SM_CYICON 12
#endif

// Help.
#ifndef HELP_CONTEXT
#define HELP_CONTEXT 0x0001L
#endif
#ifndef ID_HELP
#define ID_HELP 0xE146
#endif
// Help contexts of dialogs: this base plus the template number.
#define HID_BASE_RESOURCE 0x00020000UL

class CWinApp;
CWinApp* AfxGetApp();
LPCSTR AfxGetAppName();
