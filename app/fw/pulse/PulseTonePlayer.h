// PulseTonePlayer: short sine tones on the desktop's sound server, for the Qt binding's Beep.
//
// What it covers:
//  [x] one PulseAudio-protocol playback stream for the program's life: the PulseAudio daemon,
//      or PipeWire's PulseAudio service (0.3.65, Debian 12), which takes audio in whole blocks of
//      its own
//  [x] the stream opened, and every call into the server made, on a thread of the player's own,
//      so a server that is slow or stops answering can stall neither start-up nor a spin;
//      the sound library itself is loaded there too (PulseSimpleLibrary)
//  [x] a buffer of one 10-ms tone, a silent warm-up once connected
//  [x] per tone: the sine (faded in and out over 1 ms), then silence up to a whole number of the
//      server's blocks; Play returns the tone's length after the server took it (no drain, no
//      round trip), and has the caller's work done while it plays
//  [x] the connection starts once the program's window has been drawn (CSystemServices::
//      PrepareBeep), off the start-up path, so that it is ready by the user's first key
//  [x] no server, not connected yet, a server busy with the tone before, or a failed write:
//      the tone is a silent wait of its length, never longer
#pragma once

#include <chrono>
#include <functional>
#include <memory>

class PulseTonePlayer {
public:
    // The binding's one player, kept for the program's life.
    static PulseTonePlayer& Instance();

    // A player of its own (tools and tests); it connects on first use.
    PulseTonePlayer();
    ~PulseTonePlayer();
    PulseTonePlayer(const PulseTonePlayer&) = delete;
    PulseTonePlayer& operator=(const PulseTonePlayer&) = delete;

    // Starts connecting to the sound server on the player's thread and returns at once; later
    // calls do nothing. The binding calls it once its first window has been drawn, so that the
    // stream is ready before the user's first key; Play calls it too.
    void StartConnecting();

    // Plays a tone of frequencyHz for milliseconds and returns once it has been played.
    // Where no sound server answers, or the sound fails, it waits the same time in silence.
    // whilePlaying, when given, runs while the tone plays, once the server has started it (or
    // as the silent wait begins); the tone's end is awaited after it returns.
    void Play(unsigned frequencyHz, unsigned milliseconds, const std::function<void()>& whilePlaying = {});

    // For tools and tests: starts connecting and waits up to timeout for the stream.
    // True when tones are heard from now on; false while connecting and after a failure.
    bool WaitUntilReady(std::chrono::milliseconds timeout);

private:
    struct State;
    // Shared with the player's thread, which may outlive the player when the server hangs.
    std::shared_ptr<State> m_state;
};
