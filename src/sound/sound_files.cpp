/*
 * Builds a player's voice file name from its parts and turns a music volume in hundredths of a
 * decibel into the mixer's 0..128 scale.
 */
#include "sound/sound_files.h"

#include "sound/sound.h"

#include <cmath>

namespace drovash {

QString VoiceFileName(int seatIndex, int male, const char *kind, int take) {
    return QStringLiteral("v3zop%1%2%3%4%5%6.wav")
        .arg(seatIndex)
        .arg(0)
        .arg(male)
        .arg(QLatin1StringView(kind))
        .arg(0)
        .arg(take);
}

std::optional<int> MixerVolume(int volume) {
    if (volume < 0 || volume > FullMusicVolume)
        return std::nullopt;
    constexpr double FullMixer = 128.0;
    // Hundredths of a decibel: 2000 of them are a tenfold amplitude.
    const double gain = std::pow(10.0, (volume - FullMusicVolume) / 2000.0);
    // Worked values: 3000 gives gain 1 and 128, 1000 gives 0.1 and 13 (12.8 rounded), 0 gives
    // about 0.032 and 4.
    return static_cast<int>(std::lround(gain * FullMixer));
}

} // namespace drovash
