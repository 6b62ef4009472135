#pragma once
// A sound heard by nobody, for a table that must not touch the audio device.

#include "sound/sound.h"

namespace drovash {

class SilentSound final : public Sound {
public:
    void PlayMusic(const QString &file, bool loop) override;
    void PlayEffect(const QString &file, int channel) override;
    void PlayVoice(const QString &file, int channel) override;
    void StopMusic() override;
    void SetMusicVolume(int volume) override;
    void StopEffects() override;
    // There are no settings to make while nothing sounds.
    void ToggleSettingsWindow() override;
};

} // namespace drovash
