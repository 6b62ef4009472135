#pragma once
// The names of the table's sound files and the music's volume scale.

#include <QString>

#include <optional>

namespace drovash {

inline constexpr const char *BackgroundMusic = "majiang.wav"; // looped
inline constexpr const char *CountdownWarning = "tishi.wav";  // once, on the music channel

// The voice file of a player: "v3zop" + seat + "0" + male + kind + "0" + take
// + ".wav". Bytes from the network name files that may not exist; those stay
// silent.
QString VoiceFileName(int seatIndex, int male, const char *kind, int take);

// The mixer's volume (0..128) for a music volume of 0..3000 hundredths of a
// decibel above -30 dB; nothing for a volume outside that range.
std::optional<int> MixerVolume(int volume);

} // namespace drovash
