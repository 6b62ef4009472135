/*
 * Wraps Sound with the player's switches from the table state; every play also sets the music back
 * to FullMusicVolume.
 */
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
    // The warning goes through the music player, with false where the background music passes
    // true, so it takes the music's place.
    context.sound.PlayMusic(QLatin1StringView(CountdownWarning), false);
    context.sound.SetMusicVolume(FullMusicVolume);
}

void StopCountdownWarning(TableContext &context) {
    // The call names the warning file, so only that track is asked to stop.
    context.sound.StopMusicIfPlaying(QLatin1StringView(CountdownWarning));
}

void StopMusicForDeal(TableContext &context) {
    context.sound.StopMusic();
}

void ResumeMusic(TableContext &context) {
    if (context.state.MusicOn)
        context.sound.PlayMusic(QLatin1StringView(BackgroundMusic), true);
}

} // namespace drovash
