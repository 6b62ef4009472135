#include "table/table_sounds.h"

#include "sound/sound.h"
#include "sound/sound_files.h"
#include "state/table_state.h"
#include "table/table_context.h"

namespace drovash {

void PlayEffect(TableContext &context, const QString &file) {
    if (!context.state.SoundOn)
        return;
    context.sound.PlayEffect(file, SoundChannel::Effects);
    context.sound.SetMusicVolume(FullMusicVolume);
}

void PlayVoice(TableContext &context, const QString &file, int channel) {
    if (!context.state.VoiceOn)
        return;
    context.sound.PlayVoice(file, channel);
    context.sound.SetMusicVolume(FullMusicVolume);
}

void PlayCountdownWarning(TableContext &context) {
    if (!context.state.VoiceOn)
        return;
    context.sound.PlayMusic(QLatin1StringView(CountdownWarning), false);
    context.sound.SetMusicVolume(FullMusicVolume);
}

void StopMusicForDeal(TableContext &context) {
    if (context.state.VoiceOn)
        context.sound.StopMusic();
}

} // namespace drovash
