#pragma once
// The table's sound until a sound device is driven: every call is heard by
// nobody. Swapped for the real mixer when it exists.

#include "sound/sound.h"

namespace drovash {

class SilentSound final : public Sound {
public:
    void PlayEffect(const QString &file, int channel) override;
    void PlayVoice(const QString &file, int channel) override;
    void StopMusic() override;
    void SetMusicVolume(int volume) override;
    void StopEffects() override;
    // There are no settings to make while nothing sounds.
    void ToggleSettingsWindow() override;
};

} // namespace drovash
