// QtTonePlayer: short sine tones on the desktop's sound server, for the Qt binding's Beep.
#pragma once

class QtTonePlayer {
public:
    static QtTonePlayer& Instance();

    // Plays a tone of frequencyHz for milliseconds and returns once it has been played.
    // Where no sound server answers, or the sound fails, it waits the same time in silence.
    void Play(unsigned frequencyHz, unsigned milliseconds);

private:
    QtTonePlayer() = default;
};
