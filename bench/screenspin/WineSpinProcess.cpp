// WineSpinProcess: fork, exec wine, and a line protocol over two pipes.
#include "WineSpinProcess.h"

#include <chrono>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Runs the Windows subject as a child and drives it by sending a command line and reading the
// reply lines. Open has to succeed before Spin, which first measures the offset between the two
// steady clocks and then moves the reported times onto this process's clock. Replies pass through
// one buffer, so bytes read beyond a line wait there for the next ReadLine.
std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// In the child: the pipes become stdin and stdout, Wine stays quiet and in its own prefix.
[[noreturn]] void ExecWine(const std::string& exe, const std::string& prefix, int in, int out) {
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    setenv("WINEPREFIX", prefix.c_str(), 1);
    setenv("WINEDEBUG", "-all", 1);
    setenv("WINEDLLOVERRIDES", "mscoree,mshtml,winemenubuilder.exe=", 1);
    const char* wine = access("/usr/lib/wine/wine64", X_OK) == 0 ? "/usr/lib/wine/wine64" : "wine";
    execlp(wine, wine, exe.c_str(), static_cast<char*>(nullptr));
    // Reached only when exec fails; _exit avoids flushing stdio buffers copied from the parent.
    _exit(127);
}
}  // namespace

WineSpinProcess::WineSpinProcess(const std::string& exe, const std::string& prefix) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0)
        return;
    m_pid = fork();
    if (m_pid == 0) {
        close(toChild[1]);
        close(fromChild[0]);
        ExecWine(exe, prefix, toChild[0], fromChild[1]);
    }
    close(toChild[0]);
    // While this copy of the write end stayed open, read could not report end of file after the
    // child's side had gone, and ReadLine would block.
    close(fromChild[1]);
    m_toChild = toChild[1];
    m_fromChild = fromChild[0];
}

WineSpinProcess::~WineSpinProcess() {
    if (m_pid <= 0)
        return;
    WriteLine("quit");
    close(m_toChild);
    close(m_fromChild);
    waitpid(m_pid, nullptr, 0);
}

bool WineSpinProcess::ReadLine(std::string& line) {
    for (;;) {
        std::size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            line = m_buffer.substr(0, end);
            // Dropping the carriage return lets the exact comparisons with "ready" and "done"
            // succeed.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            m_buffer.erase(0, end + 1);
            return true;
        }
        char chunk[4096];
        ssize_t got = read(m_fromChild, chunk, sizeof chunk);
        if (got <= 0)
            return false;
        m_buffer.append(chunk, static_cast<std::size_t>(got));
    }
}

void WineSpinProcess::WriteLine(const std::string& line) {
    std::string out = line + "\n";
    if (write(m_toChild, out.data(), out.size()) != static_cast<ssize_t>(out.size()))
        std::fprintf(stderr, "screen spin bench: the Windows side stopped listening\n");
}

bool WineSpinProcess::Open(int startDelay, int r, SpinRecord::Box& box) {
    WriteLine("spin " + std::to_string(startDelay) + " " + std::to_string(r));
    std::string line;
    if (!ReadLine(line) || std::sscanf(line.c_str(), "box %d %d %d %d %d", &box.x, &box.y, &box.width, &box.height,
                                       &box.itemHeight) != 5)
        return false;
    return ReadLine(line) && line == "ready";
}

// Takes the child's clock reading to belong to the midpoint of the round trip and keeps the
// shortest trip, where the error, at most half the trip, is smallest. Sent at 1000, back at 1400
// and theirs 5200 give 5200 - 1200 = 4000, so a child's time of 5500 becomes 1500 here. Without
// any valid answer the offset is 0.
std::int64_t WineSpinProcess::ClockOffset() {
    std::int64_t best = 0, bestTrip = INT64_MAX;
    for (int i = 0; i < 50; ++i) {
        std::int64_t sent = NowNs();
        WriteLine("sync");
        std::string line;
        std::int64_t theirs = 0;
        if (!ReadLine(line) || std::sscanf(line.c_str(), "now %" SCNd64, &theirs) != 1)
            break;
        std::int64_t back = NowNs();
        if (back - sent < bestTrip) {
            bestTrip = back - sent;
            best = theirs - (sent + back) / 2;
        }
    }
    return best;
}

bool WineSpinProcess::Spin(SpinRecord& record) {
    const std::int64_t offset = ClockOffset();
    WriteLine("go");
    std::string line;
    while (ReadLine(line) && line != "done") {
        SpinRecord::Step step;
        if (ParseStep(line, step)) {
            for (std::int64_t* t : {&step.toneStart, &step.toneEnd, &step.pauseStart, &step.pauseEnd})
                *t -= offset;
            record.steps.push_back(step);
        } else if (std::sscanf(line.c_str(), "click %" SCNd64 " %" SCNd64, &record.clickStart, &record.clickEnd) == 2) {
            record.clickStart -= offset;
            record.clickEnd -= offset;
        }
    }
    // A failed ReadLine leaves the previous line in place, which cannot be "done" as that would
    // have ended the loop. Steps read before a failure stay in record.
    return line == "done";
}
