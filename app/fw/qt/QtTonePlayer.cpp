// QtTonePlayer: for now a silent wait of the tone's length.
#include "QtTonePlayer.h"

#include <chrono>
#include <thread>

QtTonePlayer& QtTonePlayer::Instance() {
    static QtTonePlayer player;
    return player;
}

void QtTonePlayer::Play(unsigned, unsigned milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
