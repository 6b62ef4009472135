#include "table/table_sounds.h"

#include "sound/sound.h"
#include "state/table_state.h"
#include "table/table_context.h"

namespace drovash {

void PlayEffect(TableContext &context, const QString &file) {
    if (context.state.SoundOn)
        context.sound.PlayEffect(file, SoundChannel::Effects);
}

void PlayVoice(TableContext &context, const QString &file, int channel) {
    if (context.state.VoiceOn)
        context.sound.PlayVoice(file, channel);
}

} // namespace drovash
