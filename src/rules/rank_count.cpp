#include "rules/rank_count.h"
#include "rules/play_kind.h"

#include <utility>

namespace drovash {

std::uint16_t PowerOfTwo(int n) {
    if (n > 15) {
        return 0;
    }
    std::uint16_t power = 1;
    for (int i = 0; i < n; ++i) {
        power = static_cast<std::uint16_t>(power * 2);
    }
    return power;
}

RankCounts RankCount(std::span<const CardCode> cards) {
    RankCounts counts{};
    for (const CardCode code : cards) {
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
