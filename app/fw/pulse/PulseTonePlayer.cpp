// PulseTonePlayer: the PulseAudio stream, the player's thread that opens it and plays on it, and
// the user-interface side that hands tones over and awaits their end.
#include "PulseTonePlayer.h"

#include "PreciseWait.h"
#include "PulseSimpleLibrary.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <numbers>
#include <optional>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::uint32_t kSampleRate = 48000;
// One whole tone: the server starts playing once the tone is all in its buffer, so a busy
// machine that is late with the second half cannot break a tone in two.
constexpr unsigned kBufferMs = 10;
// A tone and the silence after it fill a whole number of these: the PulseAudio service of
// PipeWire 0.3.65 (Debian 12) plays only whole blocks of its own (256 samples, or any power of two
// up to this on a busy desktop), and holds the end of a tone that stops inside one back until the
// next tone comes.
constexpr std::size_t kBlockMultiple = 1024;
constexpr unsigned kWarmUpMs = 5;  // silence played once, so the first tone finds the sink running
constexpr unsigned kFadeMs = 1;    // ramps at both ends against clicks, inside the tone's length
constexpr double kAmplitude = 0.3 * 32767;
// How long the samples are given to leave for the server before this thread does other work.
constexpr auto kHandOver = 1ms;
// How long a tone waits for the player's thread to hand it to the server; one that takes longer
// has a server that is not answering, and the tone is a silent wait.
constexpr auto kAnswerLimit = 3ms;
// How long the player's end waits for its thread to close the stream; a hung server is left.
constexpr auto kFarewell = 200ms;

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

// The silence that brings count samples up to a whole number of blocks.
std::vector<std::int16_t> SilenceAfter(std::size_t count) {
    return std::vector<std::int16_t>((kBlockMultiple - count % kBlockMultiple) % kBlockMultiple);
}

bool Write(const PulseSimpleLibrary& pulse, pa_simple* stream, const std::vector<std::int16_t>& samples) {
    int error = 0;
    return samples.empty() || pulse.Write(stream, samples.data(), samples.size() * sizeof(std::int16_t), &error) >= 0;
}

// Blocks for as long as the server takes to answer; nullptr when there is none or it fails.
pa_simple* OpenWarmStream(const PulseSimpleLibrary& pulse) {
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
    // Played out by waiting, not by a drain: the PulseAudio service of PipeWire 0.3.65 (Debian 12)
    // drops the first block written after a drain.
    std::vector<std::int16_t> warmUp(SamplesFor(kWarmUpMs));
    if (stream != nullptr && !(Write(pulse, stream, warmUp) && Write(pulse, stream, SilenceAfter(warmUp.size())))) {
        pulse.Free(stream);
        return nullptr;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2 * kBlockMultiple * 1000 / kSampleRate));
    return stream;
}
}  // namespace

struct PulseTonePlayer::State {
    enum class Phase { Idle, Connecting, Ready, Silent };

    std::mutex mutex;
    std::condition_variable changed;
    Phase phase = Phase::Idle;
    bool playerGone = false;  // the player was destroyed; the thread closes the stream and ends
    bool threadDone = false;
    // The tone in hand, from Offer until the thread has handed it and its silence over.
    bool busy = false;
    std::vector<std::int16_t> pending;
    std::optional<Clock::time_point> written;  // when the tone in hand went to the server

    // The player's thread: connects, then plays each tone offered until the player is gone.
    static void Run(std::shared_ptr<State> state);
    // The user-interface side.
    bool Offer(std::vector<std::int16_t> tone);
    std::optional<Clock::time_point> AwaitWritten(Clock::time_point deadline);
    void Leave();

private:
    bool Settle(pa_simple* stream);
    std::optional<std::vector<std::int16_t>> NextTone();
    bool PlayOne(const PulseSimpleLibrary& pulse, pa_simple* stream, const std::vector<std::int16_t>& tone);
    void Finish(bool failed);
};

void PulseTonePlayer::State::Run(std::shared_ptr<State> state) {
    const PulseSimpleLibrary* pulse = PulseSimpleLibrary::Load();
    pa_simple* stream = pulse != nullptr ? OpenWarmStream(*pulse) : nullptr;
    bool failed = !state->Settle(stream);
    while (!failed) {
        std::optional<std::vector<std::int16_t>> tone = state->NextTone();
        if (!tone)
            break;
        failed = !state->PlayOne(*pulse, stream, *tone);
    }
    if (stream != nullptr)
        pulse->Free(stream);
    state->Finish(failed);
}

// Ready with the stream, or silent without one; false when there is nothing to play on.
bool PulseTonePlayer::State::Settle(pa_simple* stream) {
    std::lock_guard lock(mutex);
    phase = stream != nullptr ? Phase::Ready : Phase::Silent;
    changed.notify_all();
    return stream != nullptr && !playerGone;
}

std::optional<std::vector<std::int16_t>> PulseTonePlayer::State::NextTone() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !pending.empty() || playerGone; });
    if (playerGone)
        return std::nullopt;
    std::vector<std::int16_t> tone = std::move(pending);
    pending.clear();
    return tone;
}

// The tone fits the stream's buffer and goes at once; the silence after it may have to wait for
// room, which it does here, off the user-interface thread. No drain, and no reading of the
// stream's latency: the server starts the tone as it arrives, or at its next block.
bool PulseTonePlayer::State::PlayOne(const PulseSimpleLibrary& pulse, pa_simple* stream, const std::vector<std::int16_t>& tone) {
    if (!Write(pulse, stream, tone))
        return false;
    {
        std::lock_guard lock(mutex);
        written = Clock::now();
        changed.notify_all();
    }
    bool ok = Write(pulse, stream, SilenceAfter(tone.size()));
    std::lock_guard lock(mutex);
    busy = false;
    return ok;
}

// A server that failed once stays unused: the rest of the run is silent but on time.
void PulseTonePlayer::State::Finish(bool failed) {
    std::lock_guard lock(mutex);
    if (failed)
        phase = Phase::Silent;
    busy = false;
    threadDone = true;
    changed.notify_all();
}

// Takes the tone when the stream is ready and the tone before has been handed over whole.
bool PulseTonePlayer::State::Offer(std::vector<std::int16_t> tone) {
    std::lock_guard lock(mutex);
    if (phase != Phase::Ready || busy || tone.empty())
        return false;
    pending = std::move(tone);
    busy = true;
    written.reset();
    changed.notify_all();
    return true;
}

// When the thread handed the tone over; nothing when it failed or the deadline passed first.
std::optional<Clock::time_point> PulseTonePlayer::State::AwaitWritten(Clock::time_point deadline) {
    std::unique_lock lock(mutex);
    changed.wait_until(lock, deadline, [this] { return written.has_value() || phase == Phase::Silent; });
    return written;
}

void PulseTonePlayer::State::Leave() {
    std::unique_lock lock(mutex);
    playerGone = true;
    changed.notify_all();
    if (phase != Phase::Idle)
        changed.wait_for(lock, kFarewell, [this] { return threadDone; });
}

PulseTonePlayer& PulseTonePlayer::Instance() {
    static PulseTonePlayer player;
    return player;
}

PulseTonePlayer::PulseTonePlayer() : m_state(std::make_shared<State>()) {}

PulseTonePlayer::~PulseTonePlayer() { m_state->Leave(); }

void PulseTonePlayer::StartConnecting() {
    std::lock_guard lock(m_state->mutex);
    if (m_state->phase != State::Phase::Idle)
        return;
    m_state->phase = State::Phase::Connecting;
    std::thread(&State::Run, m_state).detach();
}

bool PulseTonePlayer::WaitUntilReady(std::chrono::milliseconds timeout) {
    StartConnecting();
    std::unique_lock lock(m_state->mutex);
    m_state->changed.wait_for(lock, timeout, [this] {
        return m_state->phase == State::Phase::Ready || m_state->phase == State::Phase::Silent;
    });
    return m_state->phase == State::Phase::Ready;
}

// whilePlaying runs a little after the hand-over: the client library's thread that sends the
// samples on may have been woken on this thread's processor, and work done here at once would
// hold the tone back. The tone's end is reckoned from the hand-over. A tone that comes while the
// connection is still under way never waits for it: it is a silent wait of its own length.
void PulseTonePlayer::Play(unsigned frequencyHz, unsigned milliseconds, const std::function<void()>& whilePlaying) {
    const auto length = std::chrono::milliseconds(milliseconds);
    const Clock::time_point start = Clock::now();
    StartConnecting();
    std::optional<Clock::time_point> written;
    if (m_state->Offer(SineSamples(frequencyHz, milliseconds)))
        written = m_state->AwaitWritten(start + kAnswerLimit);
    if (written)
        std::this_thread::sleep_until(*written + kHandOver);
    if (whilePlaying)
        whilePlaying();
    WaitPreciselyUntil(written.value_or(start) + length);
}
