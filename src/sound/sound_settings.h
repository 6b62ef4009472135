#pragma once
// The player's sound settings, kept from one run to the next in `sound.ini`
// (the folder the client writes to, beside the hand record):
//
//   [sound]
//   music=1
//   effects=1
//   voices=1
//   blue_cloth=0
//   four_colour=0
//   music_volume=100
//   effects_volume=100
//
// A missing file or key leaves its setting as a first run has it.

#include <QString>

namespace drovash {

inline constexpr const char *SoundSettingsFile = "sound.ini";

struct SoundSettings {
    bool music = true;
    bool effects = true;
    bool voices = true;
    bool blueCloth = false;
    int musicVolume = 100;       // percent
    int effectsVolume = 100;     // percent, the voices' too
    bool fourColourDeck = false; // diamonds blue, clubs green
};

// A volume out of 0..100 or a word for a switch reads as the default.
SoundSettings ReadSoundSettings(const QString &folder);
void WriteSoundSettings(const QString &folder, const SoundSettings &settings);

} // namespace drovash
