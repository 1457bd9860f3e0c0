// The Linux program's help page: where it is found and how it is opened.
#include "QtHelp.h"

#include <QDesktopServices>
#include <QString>

#include <array>

namespace {
// Where the page lies, from the executable's directory: installed under /usr (or another
// prefix, packaging/CMakeLists.txt), and in the build tree beside the executable.
constexpr std::array<const char*, 2> kPagePlaces = {"../share/tablespin/help.html", "help.html"};
}  // namespace

std::filesystem::path QtHelp::FindPage(const std::filesystem::path& helpFilePath) {
    const std::filesystem::path directory = helpFilePath.parent_path();
    for (const char* place : kPagePlaces) {
        std::error_code error;
        std::filesystem::path page = (directory / place).lexically_normal();
        if (std::filesystem::is_regular_file(page, error))
            return page;
    }
    return {};
}

QUrl QtHelp::PageUrl(const std::filesystem::path& page, UINT uCommand, ULONG_PTR dwData) {
    // The path's bytes are the system's (UTF-8); fromLocalFile escapes spaces, '#', '%' and the rest.
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(page.string()));
    if (uCommand == HELP_CONTEXT)
        url.setFragment(QStringLiteral("0x%1").arg(static_cast<qulonglong>(dwData), 0, 16));
    return url;
}

BOOL QtHelp::Open(LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData) {
    if (lpszHelp == nullptr)
        return FALSE;
    std::filesystem::path page = FindPage(lpszHelp);
    if (page.empty())
        return FALSE;
    return QDesktopServices::openUrl(PageUrl(page, uCommand, dwData)) ? TRUE : FALSE;
}
