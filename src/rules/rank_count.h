#pragma once

#include "rules/card.h"

#include <array>
#include <cstdint>
#include <span>

namespace drovash {

// Cards per rank: entry 0 counts the wild cards, entries 4..16 the natural cards of each rank.
// Entries 1..3 and 17 exist so that sequences may run one rank past either end.
inline constexpr int kRankCountSize = 18;
inline constexpr int kWildBucket = 0;
using RankCounts = std::array<std::int16_t, kRankCountSize>;

// Counts the cards; codes whose rank byte no dealt card carries are left out, so no rank byte
// can reach past the table.
RankCounts RankCount(std::span<const CardCode> cards);

// Descending exchange sort of a rank list, in place.
void SortDescending(std::span<std::int16_t> ranks);

} // namespace drovash
