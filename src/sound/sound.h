#pragma once
// What the table asks of its sound: effects and voices on the six effect
// channels, and the background music's volume. The callers check the
// player's switches (SoundOn, VoiceOn) as each sound's rule says.

#include <QString>

namespace drovash {

namespace SoundChannel {
inline constexpr int Local = 0;     // the local player's bids
inline constexpr int LastCards = 4; // the local player's last-cards warning
inline constexpr int Effects = 5;   // clicks, plays, passes, the deal, results
} // namespace SoundChannel

class Sound {
public:
    virtual ~Sound() = default;

    // A file of the table's sound folder on an effect channel.
    virtual void PlayEffect(const QString &file, int channel) = 0;
    // A file of the voice folder on an effect channel.
    virtual void PlayVoice(const QString &file, int channel) = 0;
    virtual void StopMusic() = 0;
    // In the settings' units: 3000 is full volume.
    virtual void SetMusicVolume(int volume) = 0;
    // Every effect channel that holds a sound stops.
    virtual void StopEffects() = 0;
    // The sound settings window VosSet: shown beside the table, or hidden.
    virtual void ToggleSettingsWindow() = 0;
};

} // namespace drovash
