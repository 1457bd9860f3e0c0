// QtTonePlayer: the PulseAudio stream, the thread that opens it, and the tones played on it.
#include "QtTonePlayer.h"

#include "QtPreciseWait.h"
#include "QtPulseSimple.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <numbers>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kSampleRate = 48000;
// One whole tone: the server starts playing once the tone is all in its buffer, so a busy
// machine that is late with the second half cannot break a tone in two.
constexpr unsigned kBufferMs = 10;
constexpr unsigned kWarmUpMs = 5;   // silence played once, so the first tone finds the sink running
constexpr unsigned kFadeMs = 1;     // ramps at both ends against clicks, inside the tone's length
constexpr double kAmplitude = 0.3 * 32767;
// A tone whose end the server reckons later than this past its nominal end (a sink that plays
// far behind, or timing that has not caught up) is awaited by draining instead.
constexpr auto kTrustedLag = std::chrono::milliseconds(2);
// How long the samples are given to leave for the server before this thread does other work.
constexpr auto kHandOver = std::chrono::milliseconds(1);

std::size_t SamplesFor(unsigned milliseconds) {
    return static_cast<std::size_t>(kSampleRate) * milliseconds / 1000;
}

// A raised-cosine ramp: 0 at sample 0, 1 from fadeSamples on.
double FadeGain(std::size_t fromEdge, std::size_t fadeSamples) {
    if (fromEdge >= fadeSamples)
        return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(fromEdge) / static_cast<double>(fadeSamples));
}

std::vector<std::int16_t> SineSamples(unsigned frequencyHz, unsigned milliseconds) {
    std::size_t count = SamplesFor(milliseconds);
    std::size_t fade = std::min(SamplesFor(kFadeMs), count / 4);
    std::vector<std::int16_t> samples(count);
    double step = 2.0 * std::numbers::pi * frequencyHz / kSampleRate;
    for (std::size_t n = 0; n < count; ++n) {
        double gain = FadeGain(n, fade) * FadeGain(count - 1 - n, fade);
        samples[n] = static_cast<std::int16_t>(std::lround(kAmplitude * gain * std::sin(step * static_cast<double>(n))));
    }
    return samples;
}

bool WriteAndDrain(const QtPulseSimple& pulse, pa_simple* stream, const std::vector<std::int16_t>& samples) {
    int error = 0;
    return pulse.Write(stream, samples.data(), samples.size() * sizeof(std::int16_t), &error) >= 0 &&
           pulse.Drain(stream, &error) >= 0;
}

// Hands the tone to the server and returns once the server reckons its last sample played.
// whilePlaying runs a little after the hand-over: the client library's thread that sends the
// samples on may have been woken on this thread's processor, and work done here at once would
// hold the tone back. The reckoning is the stream's latency, read once the tone is halfway: by
// then the server has started it and the client's timing follows a playing stream. That saves
// the drain's round trip through both sides' threads, which lands after the tone's end.
bool PlayWhole(const QtPulseSimple& pulse, pa_simple* stream, const std::vector<std::int16_t>& samples,
               Clock::duration length, const std::function<void()>& whilePlaying) {
    Clock::time_point written = Clock::now();
    int error = 0;
    if (pulse.Write(stream, samples.data(), samples.size() * sizeof(std::int16_t), &error) < 0)
        return false;
    std::this_thread::sleep_until(written + kHandOver);
    if (whilePlaying)
        whilePlaying();
    std::this_thread::sleep_until(written + length / 2);
    pa_usec_t left = pulse.GetLatency(stream, &error);
    if (left == static_cast<pa_usec_t>(-1))
        return false;
    Clock::time_point end = Clock::now() + std::chrono::microseconds(left);
    if (end > written + length + kTrustedLag)
        return pulse.Drain(stream, &error) >= 0;
    // No tone ends before its whole length has passed since it was handed over.
    QtWaitUntil(std::max(end, written + length));
    return true;
}

// Blocks for as long as the server takes to answer; nullptr when there is none or it fails.
pa_simple* OpenWarmStream(const QtPulseSimple& pulse) {
    pa_sample_spec sampleFormat{};
    sampleFormat.format = PA_SAMPLE_S16NE;
    sampleFormat.rate = kSampleRate;
    sampleFormat.channels = 1;
    // The whole tone goes into the buffer at once (a request of at least half the buffer lets
    // the server take it in one piece) and playing starts once it is all there.
    auto bufferBytes = static_cast<std::uint32_t>(SamplesFor(kBufferMs) * sizeof(std::int16_t));
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = bufferBytes;
    buffer.prebuf = bufferBytes;
    buffer.minreq = bufferBytes / 2;
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    pa_simple* stream = pulse.New(nullptr, "Tablespin", PA_STREAM_PLAYBACK, nullptr, "Spin tones", &sampleFormat, nullptr,
                                  &buffer, &error);
    if (stream != nullptr && !WriteAndDrain(pulse, stream, std::vector<std::int16_t>(SamplesFor(kWarmUpMs)))) {
        pulse.Free(stream);
        stream = nullptr;
    }
    return stream;
}

// A stream exists only where the library was loaded.
void FreeStream(pa_simple* stream) {
    if (stream != nullptr)
        QtPulseSimple::Load()->Free(stream);
}
}  // namespace

struct QtTonePlayer::State {
    enum class Phase { Idle, Connecting, Ready, Silent };

    std::mutex mutex;
    std::condition_variable settled;
    Phase phase = Phase::Idle;
    pa_simple* stream = nullptr;  // set once by the connecting thread; freed on the UI thread
    bool playerGone = false;      // the player was destroyed while the thread was connecting

    static void Connect(std::shared_ptr<State> state);
    pa_simple* ReadyStream();
    // A server that failed once stays unused: the rest of the run is silent but on time.
    void DropStream();
};

pa_simple* QtTonePlayer::State::ReadyStream() {
    std::lock_guard lock(mutex);
    return stream;
}

void QtTonePlayer::State::DropStream() {
    std::lock_guard lock(mutex);
    FreeStream(stream);
    stream = nullptr;
    phase = Phase::Silent;
}

void QtTonePlayer::State::Connect(std::shared_ptr<State> state) {
    const QtPulseSimple* pulse = QtPulseSimple::Load();
    pa_simple* stream = pulse != nullptr ? OpenWarmStream(*pulse) : nullptr;
    std::lock_guard lock(state->mutex);
    if (state->playerGone) {
        FreeStream(stream);
        return;
    }
    state->stream = stream;
    state->phase = stream != nullptr ? Phase::Ready : Phase::Silent;
    state->settled.notify_all();
}

QtTonePlayer& QtTonePlayer::Instance() {
    static QtTonePlayer player;
    return player;
}

QtTonePlayer::QtTonePlayer() : m_state(std::make_shared<State>()) {}

QtTonePlayer::~QtTonePlayer() {
    std::lock_guard lock(m_state->mutex);
    m_state->playerGone = true;
    FreeStream(m_state->stream);
    m_state->stream = nullptr;
}

void QtTonePlayer::StartConnecting() {
    std::lock_guard lock(m_state->mutex);
    if (m_state->phase != State::Phase::Idle)
        return;
    m_state->phase = State::Phase::Connecting;
    std::thread(&State::Connect, m_state).detach();
}

bool QtTonePlayer::WaitUntilReady(std::chrono::milliseconds timeout) {
    StartConnecting();
    std::unique_lock lock(m_state->mutex);
    m_state->settled.wait_for(lock, timeout, [this] {
        return m_state->phase == State::Phase::Ready || m_state->phase == State::Phase::Silent;
    });
    return m_state->phase == State::Phase::Ready;
}

void QtTonePlayer::Play(unsigned frequencyHz, unsigned milliseconds, const std::function<void()>& whilePlaying) {
    const auto length = std::chrono::milliseconds(milliseconds);
    Clock::time_point start = Clock::now();
    bool ran = false;
    auto runOnce = [&] {
        if (whilePlaying && !ran)
            whilePlaying();
        ran = true;
    };
    StartConnecting();
    pa_simple* stream = milliseconds > 0 ? m_state->ReadyStream() : nullptr;
    // No flush first: all a tone can leave behind is its own last samples, which the next one
    // follows on from; a failure drops the stream.
    if (stream != nullptr &&
        PlayWhole(*QtPulseSimple::Load(), stream, SineSamples(frequencyHz, milliseconds), length, runOnce))
        return;
    if (stream != nullptr)
        m_state->DropStream();
    runOnce();
    QtWaitUntil(start + length);
}
