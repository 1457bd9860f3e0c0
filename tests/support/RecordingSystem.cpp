// System services for tests.
#include "RecordingSystem.h"

#include "fw/DrawPending.h"

#include <cstring>

namespace {
// Copies text into a Windows-style buffer: the length copied, or the size needed when too small.
DWORD CopyOut(const std::string& text, LPSTR buffer, DWORD size) {
    if (text.size() + 1 > size)
        return static_cast<DWORD>(text.size() + 1);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}
}  // namespace

RecordingSystem::RecordingSystem() : m_pPrevious(AfxSetSystem(this)) {}

RecordingSystem::~RecordingSystem() { AfxSetSystem(m_pPrevious); }

DWORD RecordingSystem::GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer) {
    return CopyOut(currentDirectory, lpBuffer, nBufferLength);
}

DWORD RecordingSystem::GetModuleFileNameA(LPSTR lpFilename, DWORD nSize) {
    std::string cut = modulePath.substr(0, nSize - 1);
    std::memcpy(lpFilename, cut.c_str(), cut.size() + 1);
    return static_cast<DWORD>(cut.size());
}

// The screen at a pause or a tone is what the binding's own services would have shown there.
void RecordingSystem::Sleep(DWORD dwMilliseconds) {
    AfxDrawPendingNow();
    calls.push_back({Call::Sleep, dwMilliseconds, 0});
}

BOOL RecordingSystem::Beep(DWORD dwFreq, DWORD dwDuration) {
    AfxDrawPendingNow();
    calls.push_back({Call::Beep, dwFreq, dwDuration});
    return TRUE;
}

int RecordingSystem::rand() {
    ++randCalls;
    if (randValues.empty())
        return 0;
    int value = randValues.front();
    randValues.pop_front();
    return value;
}

BOOL RecordingSystem::WinHelpA(LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData) {
    helpCalls.push_back({lpszHelp ? lpszHelp : "", uCommand, dwData});
    return helpResult;
}

std::vector<DWORD> RecordingSystem::Sleeps() const {
    std::vector<DWORD> sleeps;
    for (const Call& call : calls)
        if (call.kind == Call::Sleep)
            sleeps.push_back(call.value);
    return sleeps;
}

std::vector<DWORD> RecordingSystem::Tones() const {
    std::vector<DWORD> tones;
    for (const Call& call : calls)
        if (call.kind == Call::Beep)
            tones.push_back(call.value);
    return tones;
}
