// A PulseAudio server of the test's own, with one null sink, and a recorder of that sink.
// Both run as child processes; the server listens on a socket in a fresh directory, so it
// neither meets nor disturbs a desktop's sound server.
#pragma once

#include "TempDir.h"

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

class PrivateSoundServer {
public:
    static constexpr unsigned kSampleRate = 48000;  // the sink's rate: mono, 16-bit

    PrivateSoundServer();   // starts the server and waits for its socket
    ~PrivateSoundServer();  // stops it
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    bool Running() const { return m_pid > 0; }
    // The server's address in PULSE_SERVER form.
    std::string Address() const;
    // What the server wrote about itself, for a failing test's message.
    std::string Log() const;
    // Ends the server at once, as a crash would.
    void Kill();

    const TempDir& Dir() const { return m_dir; }

private:
    TempDir m_dir;
    pid_t m_pid = -1;
};

// Records the null sink's monitor as raw mono 16-bit samples, from construction to Stop.
class SinkRecorder {
public:
    explicit SinkRecorder(const PrivateSoundServer& server);  // returns once samples flow
    ~SinkRecorder();
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    bool Recording() const { return m_pid > 0; }
    std::vector<std::int16_t> Stop();

private:
    std::string m_file;
    pid_t m_pid = -1;
};
