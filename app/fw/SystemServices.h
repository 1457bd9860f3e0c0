// The system services the program uses (the process's directory and path, the version, Sleep,
// Beep, help, and the C library's rand, srand and time), as one replaceable object: tests
// install their own to record sleeps and tones and to feed rand.
// rand, srand and time are shared (SystemServices.cpp); each binding implements the rest.
#pragma once

#include "Afx.h"

#include <ctime>

class CSystemServices {
public:
    virtual ~CSystemServices() = default;

    // Paths are in the program's one form on every system: UTF-8 (on Windows made from the
    // system's UTF-16, never through the ANSI code page).
    // The current directory into buffer; returns its length (or the size needed when too small),
    // 0 when it cannot be had (on Windows also when its name is no UTF-8's).
    virtual DWORD GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer);
    // The running executable's full path, cut to nSize - 1 bytes; returns the length copied.
    virtual DWORD GetModuleFileNameA(LPSTR lpFilename, DWORD nSize);
    // Top bit clear on the NT family (which every platform we run on reports).
    virtual DWORD GetVersion();
    // Suspends the thread, handling no user input.
    virtual void Sleep(DWORD dwMilliseconds);
    // A tone of dwFreq Hz for dwDuration ms; returns when it has ended.
    virtual BOOL Beep(DWORD dwFreq, DWORD dwDuration);
    // Readies Beep in the background (where tones need a sound server, its connection), so that
    // the first tone is on time; the binding calls it once a window has been drawn.
    virtual void PrepareBeep();
    // The C library's generator.
    virtual int rand();
    virtual void srand(unsigned int seed);
    virtual std::time_t time();
    // Starts the help engine; FALSE when it could not be started.
    virtual BOOL WinHelpA(LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData);
};

// The services in use: the binding's own unless a test has installed others.
CSystemServices& AfxSystem();
// Installs services (nullptr: the binding's own again); returns the ones replaced.
CSystemServices* AfxSetSystem(CSystemServices* pSystem);
