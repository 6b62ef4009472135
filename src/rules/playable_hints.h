#pragma once
// The hint search proposes plays by rank counts alone; the play rules are
// stricter (a wild card pairs only with a card of its own rank). A hint is
// offered only when its cards, raised as the hint raises them, are a play the
// play command would send.

#include "rules/beating.h"
#include "rules/hints.h"

#include <span>

namespace drovash {

// Drops from Hints every candidate whose cards the play rules refuse on this table, keeping the
// order of the rest; HintCount is left at the number kept.
void KeepPlayableHints(const TablePlay &table, std::span<const HandItem> hand, HintState &state);

} // namespace drovash
