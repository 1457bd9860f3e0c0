// System services for tests: records sleeps, tones and help calls, feeds rand, and reports the
// current directory, executable path and version that a test sets. Nothing really sleeps or
// sounds, but what the binding draws before a pause or a tone is drawn all the same.
#pragma once

#include "TestExecutable.h"
#include "fw/SystemServices.h"

#include <deque>
#include <string>
#include <vector>

class RecordingSystem : public CSystemServices {
public:
    struct Call {
        enum Kind { Sleep, Beep } kind;
        DWORD value;     // ms slept, or the tone's frequency
        DWORD duration;  // the tone's length (Beep only)
    };
    struct HelpCall {
        std::string path;
        UINT command;
        ULONG_PTR data;
    };

    RecordingSystem();   // installs itself
    ~RecordingSystem() override;  // puts the previous services back

    std::string currentDirectory = "/home/user/lunch";
    std::string modulePath = kTestModulePath;
    DWORD version = 0x0A000000;      // NT family
    BOOL helpResult = TRUE;
    std::deque<int> randValues;      // fed to rand in order; when empty, rand returns 0
    std::vector<Call> calls;         // sleeps and tones in order
    std::vector<HelpCall> helpCalls;
    std::vector<unsigned int> seeds;
    int randCalls = 0;

    DWORD GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer) override;
    DWORD GetModuleFileNameA(LPSTR lpFilename, DWORD nSize) override;
    DWORD GetVersion() override { return version; }
    void Sleep(DWORD dwMilliseconds) override;
    BOOL Beep(DWORD dwFreq, DWORD dwDuration) override;
    void PrepareBeep() override {}  // no sound server for tones that are only recorded
    int rand() override;
    void srand(unsigned int seed) override { seeds.push_back(seed); }
    std::time_t time() override { return 1700000000; }
    BOOL WinHelpA(LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData) override;

    std::vector<DWORD> Sleeps() const;
    std::vector<DWORD> Tones() const;

private:
    CSystemServices* m_pPrevious;
};
