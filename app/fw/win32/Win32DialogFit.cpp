// Win32DialogFit: the dialog's size as the dialog manager will make it, against the work area.
#include "Win32DialogFit.h"

#include <algorithm>

namespace {
struct Screen {
    RECT work;
    int dpi;
};

HMONITOR MonitorOf(HWND owner) {
    return owner != nullptr ? ::MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY)
                            : ::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
}

RECT WorkAreaOf(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    return ::GetMonitorInfoW(monitor, &info) ? info.rcWork : RECT{0, 0, 0, 0};
}

// The screen's work area and its scale: GetDpiForMonitor where the system has it (Windows 8.1
// and later), else the system's.
Screen ScreenOf(HWND owner) {
    HMONITOR monitor = MonitorOf(owner);
    Screen screen{WorkAreaOf(monitor), 96};
    using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    HMODULE shcore = ::LoadLibraryW(L"shcore.dll");
    auto getDpi = shcore != nullptr ? reinterpret_cast<GetDpiForMonitorFunction>(
                                          reinterpret_cast<void*>(::GetProcAddress(shcore, "GetDpiForMonitor")))
                                    : nullptr;
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (getDpi != nullptr && getDpi(monitor, 0, &dpiX, &dpiY) == S_OK && dpiY > 0) {
        screen.dpi = static_cast<int>(dpiY);
    } else if (HDC dc = ::GetDC(nullptr)) {
        screen.dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
        ::ReleaseDC(nullptr, dc);
    }
    if (shcore != nullptr)
        ::FreeLibrary(shcore);
    return screen;
}

// The window's outer size with the template's font at pointSize: the dialog manager's base units
// (the alphabet's average width, the font's height), then the frame its styles give.
SIZE WindowSize(const DialogTemplate& source, int pointSize, int dpi) {
    wchar_t face[LF_FACESIZE] = {};
    ::MultiByteToWideChar(CP_ACP, 0, source.faceName, -1, face, LF_FACESIZE - 1);
    HFONT font = ::CreateFontW(-::MulDiv(pointSize, dpi, 72), 0, 0, 0, source.weight, source.italic, 0, 0,
                               static_cast<DWORD>(source.charset), 0, 0, 0, 0, face);
    HDC dc = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, font);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    SIZE alphabet{};
    ::GetTextExtentPoint32W(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &alphabet);
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    ::DeleteObject(font);
    const int baseX = (alphabet.cx / 26 + 1) / 2;
    RECT rect{0, 0, ::MulDiv(source.cx, baseX, 4), ::MulDiv(source.cy, metrics.tmHeight, 8)};
    ::AdjustWindowRectEx(&rect, source.style, FALSE, source.exStyle);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}
}  // namespace

bool Win32DialogFit::Fits(HWND hDlg) {
    const RECT work = WorkAreaOf(MonitorOf(::GetWindow(hDlg, GW_OWNER)));
    RECT window{};
    ::GetWindowRect(hDlg, &window);
    const LONG roomX = work.right - work.left;
    const LONG roomY = work.bottom - work.top;
    return roomX <= 0 || roomY <= 0 || (window.right - window.left <= roomX && window.bottom - window.top <= roomY);
}

int Win32DialogFit::PointSize(const DialogTemplate& source, HWND owner) {
    if (!(source.style & DS_SETFONT))
        return source.pointSize;
    const Screen screen = ScreenOf(owner);
    const int roomX = screen.work.right - screen.work.left;
    const int roomY = screen.work.bottom - screen.work.top;
    int pointSize = source.pointSize;
    while (pointSize > 1 && roomX > 0 && roomY > 0) {
        const SIZE size = WindowSize(source, pointSize, screen.dpi);
        if (size.cx <= roomX && size.cy <= roomY)
            break;
        const double scale = std::min(static_cast<double>(roomX) / size.cx, static_cast<double>(roomY) / size.cy);
        pointSize = std::min(pointSize - 1, std::max(1, static_cast<int>(pointSize * scale)));
    }
    return pointSize;
}
