// A sound server of the test's own, with one null sink, and a recorder of that sink: the
// PulseAudio daemon, or PipeWire with its session manager and its PulseAudio service, as
// Debian's desktops run it. They run as child processes in a fresh directory, with runtime and
// configuration directories and a (missing) session bus of their own, so they neither meet nor
// disturb a desktop's sound server. Clients reach either through the PulseAudio protocol.
#pragma once

#include "TempDir.h"

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

enum class SoundServerKind { PulseAudio, PipeWire };

// "PulseAudio" or "PipeWire".
const char* SoundServerName(SoundServerKind kind);

class PrivateSoundServer {
public:
    static constexpr unsigned kSampleRate = 48000;  // the sink's rate: mono, 16-bit

    // Starts the server and waits until its null sink takes streams.
    explicit PrivateSoundServer(SoundServerKind kind = SoundServerKind::PulseAudio);
    ~PrivateSoundServer();  // stops it
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    SoundServerKind Kind() const { return m_kind; }
    bool Running() const { return m_running; }
    // The server's address in PULSE_SERVER form.
    std::string Address() const;
    // What the server's processes wrote about themselves, for a failing test's message.
    std::string Log() const;
    // Ends the server at once, as a crash would.
    void Kill();
    // Sends every process of the server the signal: SIGSTOP has it stop answering, SIGCONT resume.
    void Signal(int signal) const;

    const TempDir& Dir() const { return m_dir; }

private:
    void StartPulseAudio();
    void StartPipeWire();
    void StartProcess(const std::vector<std::string>& args, const std::string& log,
                      const std::vector<std::string>& environment);
    bool SinkIsDefault() const;

    SoundServerKind m_kind;
    TempDir m_dir;
    std::string m_socket;
    std::vector<pid_t> m_pids;
    std::vector<std::string> m_logs;
    bool m_running = false;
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
