/*
 * Each method defined here has an empty body, so a table given this sound makes no noise and opens
 * no window.
 */
#include "sound/silent_sound.h"

namespace drovash {

void SilentSound::PlayMusic(const QString &, bool) {}
void SilentSound::PlayEffect(const QString &, int) {}
void SilentSound::PlayVoice(const QString &, int) {}
void SilentSound::StopMusic() {}
void SilentSound::SetMusicVolume(int) {}
void SilentSound::StopEffects() {}
void SilentSound::ToggleSettingsWindow() {}

} // namespace drovash
