// The private sound servers and the recorder, as child processes.
#include "PrivateSoundServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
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
bool WaitFor(Ready ready, std::chrono::milliseconds timeout = std::chrono::seconds(10),
             std::chrono::milliseconds interval = std::chrono::milliseconds(5)) {
    auto end = std::chrono::steady_clock::now() + timeout;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(interval);
    }
    return true;
}

// Variables of ours that would lead a child to the desktop's own sound server, session bus or display.
bool LeadsToTheDesktop(const std::string& entry) {
    for (const char* prefix : {"PULSE_", "PIPEWIRE_", "WIREPLUMBER_", "XDG_", "DBUS_", "DISPLAY=", "WAYLAND_DISPLAY="})
        if (entry.rfind(prefix, 0) == 0)
            return true;
    return false;
}

// Our environment without what leads to the desktop, with extraEnv added.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& extraEnv) {
    std::vector<std::string> entries(extraEnv);
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!LeadsToTheDesktop(*entry))
            entries.emplace_back(*entry);
    return entries;
}

// Starts argv[0] from the PATH with stdout and stderr into outFile, in ChildEnvironment(extraEnv).
pid_t Spawn(const std::vector<std::string>& args, const std::string& outFile,
            const std::vector<std::string>& extraEnv = {}) {
    std::vector<std::string> envStrings = ChildEnvironment(extraEnv);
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

std::string ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PipeWire's null sink, named as PulseAudio's is, so one recorder serves both.
constexpr const char* kPipeWireSink =
    "context.objects = [\n"
    "  { factory = adapter\n"
    "    args = { factory.name = support.null-audio-sink node.name = tone_sink media.class = Audio/Sink\n"
    "             audio.position = [ MONO ] audio.rate = 48000 object.linger = true } }\n"
    "]\n";

// The session manager without the parts that look for hardware or talk to the session bus.
constexpr const char* kWirePlumberMain =
    "alsa_monitor.enabled = false\n"
    "v4l2_monitor.enabled = false\n"
    "libcamera_monitor.enabled = false\n"
    "default_access.properties[\"enable-flatpak-portal\"] = false\n";
constexpr const char* kWirePlumberBluetooth = "bluez_monitor.enabled = false\n";
}  // namespace

const char* SoundServerName(SoundServerKind kind) {
    return kind == SoundServerKind::PipeWire ? "PipeWire" : "PulseAudio";
}

PrivateSoundServer::PrivateSoundServer(SoundServerKind kind) : m_kind(kind) {
    if (kind == SoundServerKind::PipeWire)
        StartPipeWire();
    else
        StartPulseAudio();
    m_running = !m_pids.empty() && WaitFor([&] { return std::filesystem::exists(m_socket); });
    if (m_running && kind == SoundServerKind::PipeWire)
        m_running = WaitFor([&] { return SinkIsDefault(); }, std::chrono::seconds(10), std::chrono::milliseconds(50));
    if (!m_running)
        Kill();
}

PrivateSoundServer::~PrivateSoundServer() {
    for (auto pid = m_pids.rbegin(); pid != m_pids.rend(); ++pid)
        EndChild(*pid, SIGTERM);
}

void PrivateSoundServer::StartProcess(const std::vector<std::string>& args, const std::string& log,
                                      const std::vector<std::string>& environment) {
    m_logs.push_back(m_dir.File(log));
    pid_t pid = Spawn(args, m_logs.back(), environment);
    if (pid > 0)
        m_pids.push_back(pid);
}

void PrivateSoundServer::StartPulseAudio() {
    // No rewinds: a rewound stretch would reach the monitor without the tone mixed into it.
    m_socket = m_dir.File("native");
    m_dir.Write("server.pa",
                "load-module module-null-sink sink_name=tone_sink rate=48000 channels=1 format=s16le norewinds=1\n"
                "load-module module-native-protocol-unix auth-anonymous=1 socket=" + m_socket + "\n");
    std::filesystem::create_directories(m_dir.Path() / "runtime");
    // Running as root is allowed with a warning; HOME and the runtime path keep its files here.
    StartProcess({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                  "--disallow-module-loading", "--log-target=stderr", "-F", m_dir.File("server.pa")},
                 "server.log", {"HOME=" + m_dir.Path().string(), "PULSE_RUNTIME_PATH=" + m_dir.File("runtime")});
}

// The daemon, then the session manager and the PulseAudio service, each once the daemon's socket is there.
void PrivateSoundServer::StartPipeWire() {
    const std::filesystem::path& dir = m_dir.Path();
    for (const char* sub : {"runtime", "config/pipewire/pipewire.conf.d", "config/wireplumber/main.lua.d",
                            "config/wireplumber/bluetooth.lua.d", "state"})
        std::filesystem::create_directories(dir / sub);
    std::filesystem::permissions(dir / "runtime", std::filesystem::perms::owner_all);
    m_dir.Write("config/pipewire/pipewire.conf.d/50-tone-sink.conf", kPipeWireSink);
    // Named to come after the stock files' own settings and before their "enable-all".
    m_dir.Write("config/wireplumber/main.lua.d/80-private.lua", kWirePlumberMain);
    m_dir.Write("config/wireplumber/bluetooth.lua.d/80-private.lua", kWirePlumberBluetooth);
    const std::string runtime = m_dir.File("runtime");
    m_socket = runtime + "/pulse/native";
    const std::vector<std::string> environment = {
        "HOME=" + dir.string(), "XDG_RUNTIME_DIR=" + runtime, "PIPEWIRE_RUNTIME_DIR=" + runtime,
        "XDG_CONFIG_HOME=" + m_dir.File("config"), "XDG_STATE_HOME=" + m_dir.File("state"),
        "DBUS_SESSION_BUS_ADDRESS=unix:path=" + m_dir.File("no-session-bus")};
    StartProcess({"pipewire"}, "pipewire.log", environment);
    if (m_pids.empty() || !WaitFor([&] { return std::filesystem::exists(runtime + "/pipewire-0"); })) {
        Kill();
        return;
    }
    StartProcess({"wireplumber"}, "wireplumber.log", environment);
    StartProcess({"pipewire-pulse"}, "pipewire-pulse.log", environment);
    if (m_pids.size() != 3)
        Kill();
}

// The session manager has made the null sink the default, so new streams are linked to it.
bool PrivateSoundServer::SinkIsDefault() const {
    std::string answer = m_dir.File("default-sink.txt");
    pid_t pid = Spawn({"pactl", "--server=" + Address(), "get-default-sink"}, answer);
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid)
        return false;
    return ReadFile(answer).rfind("tone_sink", 0) == 0;
}

std::string PrivateSoundServer::Address() const { return "unix:" + m_socket; }

std::string PrivateSoundServer::Log() const {
    std::string log;
    for (const std::string& file : m_logs)
        log += "--- " + std::filesystem::path(file).filename().string() + "\n" + ReadFile(file);
    return log;
}

void PrivateSoundServer::Kill() {
    for (pid_t& pid : m_pids)
        EndChild(pid, SIGKILL);
    m_pids.clear();
    m_running = false;
}

void PrivateSoundServer::Signal(int signal) const {
    for (pid_t pid : m_pids)
        kill(pid, signal);
}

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
    std::string bytes = ReadFile(m_file);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                               (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    return samples;
}
