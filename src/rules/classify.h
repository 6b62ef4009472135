#pragma once

#include "rules/card.h"
#include "rules/rank_count.h"
#include "rules/readings.h"

#include <cstdint>
#include <span>

namespace drovash {

// Reads the selected cards as plays. tableKind is the kind on the table, or 0 when the player
// leads; cards lists the natural cards before the wild cards. Fills `readings` (ReadingCount is
// reset, rows are overwritten only as far as they are used) and returns the bits (KindBit) of the
// kinds found, 0 when the cards form no play. The first reading comes from the fixed shapes
// (single, pair, triples of wild cards, bombs, kinds 7 to 9); then, for a lead, triples, pair
// runs and straights, each by ascending lowest rank. Selections of no cards, of more than 20, or
// holding a code whose rank byte no dealt card carries form no play.
std::uint16_t ClassifyPlay(PlayKind tableKind, std::span<const CardCode> cards, Readings &readings);

// Appends one reading of `kind` for every start rank at which the counted cards read as `length`
// consecutive groups of `groupSize` cards ending at `topRank` or below, every card used once.
// counts is restored after each start rank. Returns true when it appended a reading; returns
// false at once when the tenth reading fills the table.
bool MatchSequence(PlayKind kind, int n, int groupSize, int length, int topRank, RankCounts &counts,
                   Readings &readings);

} // namespace drovash
