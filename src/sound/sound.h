#pragma once
// What the table asks of its sound: the background music on its own channel,
// effects and voices on the six effect channels, and the music's volume. The
// callers check the player's switches (SoundOn, VoiceOn) as each sound's rule
// says.

#include <QString>

namespace drovash {

// A sound started on a channel cuts off the one still playing there.
namespace SoundChannel {
inline constexpr int Local = 0; // the local player's bids
// Channels 1 and 2 carry the voices of the players at those view positions.
inline constexpr int LastCards = 4; // the local player's last-cards warning
inline constexpr int Effects = 5;   // clicks, plays, passes, the deal, results
inline constexpr int Count = 6;
} // namespace SoundChannel

// The music's volume in hundredths of a decibel above -30 dB.
inline constexpr int FullMusicVolume = 3000;

class Sound {
public:
    virtual ~Sound() = default;

    // A file of the music folder on the music channel, looped or once.
    virtual void PlayMusic(const QString &file, bool loop) = 0;
    // A file of the table's sound folder on an effect channel.
    virtual void PlayEffect(const QString &file, int channel) = 0;
    // A file of the voice folder on an effect channel.
    virtual void PlayVoice(const QString &file, int channel) = 0;
    virtual void StopMusic() = 0;
    // The music channel stops only while it plays this file of the music
    // folder, so music started since is left alone.
    virtual void StopMusicIfPlaying(const QString &file) = 0;
    // 0..FullMusicVolume; other values change nothing.
    virtual void SetMusicVolume(int volume) = 0;
    // Every effect channel but the one of the table's effects stops.
    virtual void StopEffects() = 0;
    // The player's volumes in percent: the music's, and the effects' and
    // voices' together; they scale every volume set after.
    virtual void SetPlayerVolumes(int musicPercent, int effectsPercent) = 0;
    // The sound device failed: the music and the voices stay silent for the
    // rest of the run, whatever the player's switches say.
    virtual bool DeviceFailed() const = 0;
    // The sound settings window VosSet: shown beside the table, or hidden.
    virtual void ToggleSettingsWindow() = 0;
    // The settings window leaves the screen if it shows.
    virtual void HideSettingsWindow() = 0;
};

} // namespace drovash
