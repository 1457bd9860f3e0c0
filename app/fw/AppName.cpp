// The application-name rule and the help file's path, from the executable's path.
#include "AppName.h"

namespace {
// Index of the first byte of the path's file name.
int FileNameStart(const CString& path) {
    int start = 0;
    for (int i = 0; i < path.GetLength(); ++i) {
        char ch = path.GetAt(i);
        if (ch == '\\' || ch == '/' || ch == ':')
            start = i + 1;
    }
    return start;
}

// Index of the extension's dot, looked for in the file name only; -1 when it has none.
int ExtensionDot(const CString& path) {
    int dot = path.ReverseFind('.');
    return dot >= FileNameStart(path) ? dot : -1;
}
}  // namespace

CString AfxAppNameFromModulePath(LPCSTR lpszModulePath) {
    CString path(lpszModulePath);
    int dot = ExtensionDot(path);
    CString withoutExtension = dot < 0 ? path : path.Left(dot);
    return withoutExtension.Mid(FileNameStart(withoutExtension));
}

CString AfxHelpPathFromModulePath(LPCSTR lpszModulePath) {
    CString path(lpszModulePath);
    int dot = ExtensionDot(path);
    return (dot < 0 ? path : path.Left(dot)) + ".HLP";
}
