// The private sound server and its recorder, as child processes.
#include "PrivateSoundServer.h"

#include <signal.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace {
// Polls until ready() or the timeout; true when ready.
template <typename Ready>
bool WaitFor(Ready ready, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    auto end = std::chrono::steady_clock::now() + timeout;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Starts argv[0] from the PATH with stdout and stderr into outFile and extraEnv added to ours.
pid_t Spawn(const std::vector<std::string>& args, const std::string& outFile,
            const std::vector<std::string>& extraEnv = {}) {
    std::vector<std::string> envStrings(extraEnv);
    for (char** entry = environ; *entry != nullptr; ++entry)
        envStrings.emplace_back(*entry);
    std::vector<char*> argv, envp;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    for (const std::string& entry : envStrings)
        envp.push_back(const_cast<char*>(entry.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void EndChild(pid_t& pid, int signal) {
    if (pid <= 0)
        return;
    kill(pid, signal);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

std::uintmax_t FileSize(const std::string& file) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}
}  // namespace

PrivateSoundServer::PrivateSoundServer() {
    // No rewinds: a rewound stretch would reach the monitor without the tone mixed into it.
    m_dir.Write("server.pa",
                "load-module module-null-sink sink_name=tone_sink rate=48000 channels=1 format=s16le norewinds=1\n"
                "load-module module-native-protocol-unix auth-anonymous=1 socket=" + m_dir.File("native") + "\n");
    std::filesystem::create_directories(m_dir.Path() / "runtime");
    // Running as root is allowed with a warning; HOME and the runtime path keep its files here.
    m_pid = Spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                   "--disallow-module-loading", "--log-target=stderr", "-F", m_dir.File("server.pa")},
                  m_dir.File("server.log"),
                  {"HOME=" + m_dir.Path().string(), "PULSE_RUNTIME_PATH=" + m_dir.File("runtime")});
    std::string socket = m_dir.File("native");
    if (m_pid > 0 && !WaitFor([&] { return std::filesystem::exists(socket); }))
        EndChild(m_pid, SIGKILL);
}

PrivateSoundServer::~PrivateSoundServer() { EndChild(m_pid, SIGTERM); }

std::string PrivateSoundServer::Address() const { return "unix:" + m_dir.File("native"); }

std::string PrivateSoundServer::Log() const { return m_dir.Read("server.log"); }

void PrivateSoundServer::Kill() { EndChild(m_pid, SIGKILL); }

SinkRecorder::SinkRecorder(const PrivateSoundServer& server) : m_file(server.Dir().File("recording.raw")) {
    m_pid = Spawn({"parecord", "--server=" + server.Address(), "--device=tone_sink.monitor", "--raw",
                   "--format=s16le", "--rate=48000", "--channels=1", "--latency-msec=10"},
                  m_file);
    // The monitor delivers silence while nothing plays, so the file grows once recording runs.
    if (m_pid > 0 && !WaitFor([&] { return FileSize(m_file) > 0; }))
        EndChild(m_pid, SIGKILL);
}

SinkRecorder::~SinkRecorder() { EndChild(m_pid, SIGKILL); }

std::vector<std::int16_t> SinkRecorder::Stop() {
    // What the recorder has received reaches the file within its 10-ms latency.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EndChild(m_pid, SIGINT);
    std::ifstream in(m_file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                               (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    return samples;
}
