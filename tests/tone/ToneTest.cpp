// The tone player heard through a private sound server, the PulseAudio daemon and PipeWire each:
// each tone's pitch and length as recorded, and the silent waits that stand in for tones when
// there is no server, it dies, or it stops answering.
#include "PrivateSoundServer.h"
#include "PulseTonePlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <signal.h>
#include <thread>

using namespace std::chrono_literals;

namespace {
constexpr std::size_t kSilentGap = PrivateSoundServer::kSampleRate / 2000;  // 0.5 ms of zeros
constexpr std::size_t kToneSamples = PrivateSoundServer::kSampleRate / 100;  // 10 ms

// A stretch of sound: from its first to its last non-zero sample.
struct Burst {
    std::size_t start;
    std::size_t length;
};

// Sounds separated by exact silence; a gap shorter than kSilentGap is a zero crossing, not a gap.
std::vector<Burst> FindBursts(const std::vector<std::int16_t>& samples) {
    std::vector<Burst> bursts;
    std::size_t lastSound = 0;
    for (std::size_t n = 0; n < samples.size(); ++n) {
        if (samples[n] == 0)
            continue;
        if (bursts.empty() || n - lastSound > kSilentGap)
            bursts.push_back({n, 0});
        lastSound = n;
        bursts.back().length = n - bursts.back().start + 1;
    }
    return bursts;
}

// The frequency from the first to the last rising zero crossing, each placed between its two
// samples by linear interpolation.
double MeasuredFrequency(const std::vector<std::int16_t>& samples, const Burst& burst) {
    double first = -1, last = -1;
    int cycles = -1;
    for (std::size_t n = burst.start + 1; n < burst.start + burst.length; ++n) {
        if (samples[n - 1] >= 0 || samples[n] < 0)
            continue;
        double crossing = static_cast<double>(n - 1) + samples[n - 1] / static_cast<double>(samples[n - 1] - samples[n]);
        if (first < 0)
            first = crossing;
        last = crossing;
        ++cycles;
    }
    if (cycles < 1)
        return 0;
    return cycles * PrivateSoundServer::kSampleRate / (last - first);
}

class ToneTest : public testing::TestWithParam<SoundServerKind> {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Running()) << SoundServerName(GetParam()) << " did not start:\n" << server.Log();
        // libpulse finds the server through this; the program itself reads no environment.
        setenv("PULSE_SERVER", server.Address().c_str(), 1);
    }

    PrivateSoundServer server{GetParam()};
};

// Plays one 10-ms tone that cannot be heard, and expects it to stand in as a silent wait: it
// takes the tone's time at least, and the caller's work is done during it, once.
void ExpectSilentWait(PulseTonePlayer& player, unsigned frequency) {
    SCOPED_TRACE(testing::Message() << frequency << " Hz");
    int ran = 0;
    auto start = std::chrono::steady_clock::now();
    player.Play(frequency, 10, [&ran] { ++ran; });
    EXPECT_GE(std::chrono::steady_clock::now() - start, 10ms);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(player.WaitUntilReady(0ms)) << "reported as heard";
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(OnEachServer, ToneTest, testing::Values(SoundServerKind::PulseAudio, SoundServerKind::PipeWire),
                         [](const testing::TestParamInfo<SoundServerKind>& info) {
                             return std::string(SoundServerName(info.param));
                         });

TEST_P(ToneTest, EachToneSoundsAtItsPitchForTenMilliseconds) {
    PulseTonePlayer player;
    ASSERT_TRUE(player.WaitUntilReady(10s)) << server.Log();
    const std::vector<unsigned> tones = {1467, 1430, 1000, 583, 501};
    // A server without a desktop's real-time priority can miss a period on a busy machine and
    // break a tone in two: such a recording is taken again, up to three times in all. A tone
    // missing or off its pitch in every take still fails.
    std::vector<std::int16_t> samples;
    std::vector<Burst> bursts;
    for (int take = 0; take < 3 && (take == 0 || bursts.size() != tones.size()); ++take) {
        SinkRecorder recorder(server);
        ASSERT_TRUE(recorder.Recording());
        for (unsigned frequency : tones) {
            player.Play(frequency, 10);
            std::this_thread::sleep_for(30ms);
        }
        samples = recorder.Stop();
        bursts = FindBursts(samples);
    }
    ASSERT_EQ(bursts.size(), tones.size()) << "a tone missing, or broken up by an underrun, in every take";
    for (std::size_t i = 0; i < tones.size(); ++i) {
        SCOPED_TRACE(testing::Message() << tones[i] << " Hz");
        // The fades make the very first and last samples silent.
        EXPECT_GE(bursts[i].length, kToneSamples - 8);
        EXPECT_LE(bursts[i].length, kToneSamples);
        EXPECT_NEAR(MeasuredFrequency(samples, bursts[i]), tones[i], tones[i] * 0.005);
    }
}

TEST_P(ToneTest, ServerThatDiesLeavesLaterTonesSilent) {
    PulseTonePlayer player;
    ASSERT_TRUE(player.WaitUntilReady(10s)) << server.Log();
    player.Play(1000, 10);
    server.Kill();
    for (unsigned frequency : {990u, 980u, 970u})
        ExpectSilentWait(player, frequency);
}

// A server that stops answering mid-run holds no tone back: each is heard, or waited in silence.
TEST_P(ToneTest, ServerThatStopsAnsweringHoldsNoToneBack) {
    PulseTonePlayer player;
    ASSERT_TRUE(player.WaitUntilReady(10s)) << server.Log();
    player.Play(1000, 10);
    server.Signal(SIGSTOP);
    auto start = std::chrono::steady_clock::now();
    for (unsigned frequency = 990; frequency > 900; frequency -= 10)
        player.Play(frequency, 10);
    auto took = std::chrono::steady_clock::now() - start;
    server.Signal(SIGCONT);
    // Nine tones of 10 ms; a tone held until the server answers again would take forever.
    EXPECT_LT(took, 1s);
}

TEST(ToneWithoutServer, IsASilentWait) {
    setenv("PULSE_SERVER", "unix:/nonexistent/tablespin-test/native", 1);
    PulseTonePlayer player;
    EXPECT_FALSE(player.WaitUntilReady(10s));
    ExpectSilentWait(player, 1000);
}

// A tone that comes while the connection is still under way (here a server that does not answer
// yet) never waits for it: it is a silent wait of its own length, and the next tone is no later.
TEST_P(ToneTest, AToneBeforeTheConnectionIsASilentWaitOfItsLength) {
    server.Signal(SIGSTOP);
    PulseTonePlayer player;
    player.StartConnecting();
    for (unsigned frequency : {1000u, 990u}) {
        auto start = std::chrono::steady_clock::now();
        player.Play(frequency, 10);
        auto took = std::chrono::steady_clock::now() - start;
        EXPECT_GE(took, 10ms);
        // Far less than a connection's wait would take; the exact length is bench/spin's to show.
        EXPECT_LT(took, 200ms) << "the tone waited for the connection";
    }
    EXPECT_FALSE(player.WaitUntilReady(0ms));
    server.Signal(SIGCONT);
}
