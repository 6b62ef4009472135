/*
 * Counts cards per rank, with wild cards in a bucket of their own, and sorts rank lists from high
 * to low by exchanging pairs.
 */
#include "rules/rank_count.h"

#include <utility>

namespace drovash {

RankCounts RankCount(std::span<const CardCode> cards) {
    RankCounts counts{};
    for (const CardCode code : cards) {
        // Only deck ranks are counted, so the index stays inside the counts array.
        if (!IsDeckRank(Rank(code))) {
            continue;
        }
        ++counts[IsWild(code) ? kWildBucket : Rank(code)];
    }
    return counts;
}

void SortDescending(std::span<std::int16_t> ranks) {
    for (std::size_t i = 0; i + 1 < ranks.size(); ++i) {
        for (std::size_t j = i + 1; j < ranks.size(); ++j) {
            if (ranks[i] < ranks[j]) {
                std::swap(ranks[i], ranks[j]);
            }
        }
    }
}

} // namespace drovash
