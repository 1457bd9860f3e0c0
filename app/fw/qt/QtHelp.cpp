// The Linux program's help page: where it is found and how it is opened.
#include "QtHelp.h"

#include "QtQueueRules.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QString>

#include <array>
#include <cerrno>
#include <chrono>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {
// Where the page lies, from the executable's directory: installed under /usr (or another
// prefix, packaging/CMakeLists.txt), and in the build tree beside the executable.
constexpr std::array<const char*, 2> kPagePlaces = {"../share/tablespin/help.html", "help.html"};

// How long the wait for the opener sleeps between two looks at the window system's events.
constexpr auto kOpenerSlice = std::chrono::milliseconds(10);

// Starts `xdg-open url`, found on the PATH; its process id, or -1 when it could not be started.
pid_t StartOpener(const QByteArray& url) {
    char opener[] = "xdg-open";
    QByteArray argument = url;
    char* argv[] = {opener, argument.data(), nullptr};
    pid_t pid = -1;
    return posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) == 0 ? pid : -1;
}

bool Succeeded(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// An opener still running when the wait gives up is reaped whenever it ends, off the UI thread.
void ReapLater(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}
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
    return RunOpener(PageUrl(page, uCommand, dwData)) ? TRUE : FALSE;
}

bool QtHelp::RunOpener(const QUrl& url) {
    const pid_t pid = StartOpener(url.toEncoded());
    if (pid < 0)
        return false;
    QtQueueRules::Wait wait;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kOpenerWaitMs);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            return Succeeded(status);
        if (ended < 0 && errno != EINTR)
            return true;  // not ours to wait for any more: nothing says it failed
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        std::this_thread::sleep_for(kOpenerSlice);
    }
    ReapLater(pid);
    return true;
}
