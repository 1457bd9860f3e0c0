# Sound for QtTonePlayer.
