#pragma once
// The table's sounds as the handlers and actions play them: each kind only
// while the player has it switched on, and each followed by the music at full
// volume.

#include <QString>

namespace drovash {

struct TableContext;

// A sound effect of the table on the effects channel, when sounds are on.
void PlayEffect(TableContext &context, const QString &file);
// A spoken voice on an effect channel, when voices are on.
void PlayVoice(TableContext &context, const QString &file, int channel);
// The countdown's warning replaces the music, when voices are on.
void PlayCountdownWarning(TableContext &context);
// The turn ended or the player acted: a warning still sounding stops, so it
// never plays into the next turn.
void StopCountdownWarning(TableContext &context);
// A deal silences the music.
void StopMusicForDeal(TableContext &context);
// The table waits for the next hand: the background music comes back when
// the player has it switched on.
void ResumeMusic(TableContext &context);

} // namespace drovash
