#pragma once
// The table's sounds as the handlers and actions play them: each kind only
// while the player has it switched on.

#include <QString>

namespace drovash {

struct TableContext;

// A sound effect of the table on the effects channel, when sounds are on.
void PlayEffect(TableContext &context, const QString &file);
// A spoken voice on an effect channel, when voices are on.
void PlayVoice(TableContext &context, const QString &file, int channel);

} // namespace drovash
