#pragma once

#include "rules/hand.h"
#include "rules/play_kind.h"

#include <array>
#include <cstdint>
#include <span>

namespace drovash {

// One reading of a set of cards as a play, shared by the classification and the hint search.
// Column 0: kind; columns 1..4: the ranks the wild cards stand for, in the order they were
// placed; columns 5..24: the rank list, one rank per card, wild cards as the rank they stand for.
inline constexpr int kKindColumn = 0;
inline constexpr int kFirstActsAsColumn = 1;
inline constexpr int kActsAsColumns = 4;
inline constexpr int kFirstRankColumn = 5;
inline constexpr int kReadingColumns = kFirstRankColumn + kMaxHandCards;
using ReadingRow = std::array<std::int16_t, kReadingColumns>;

inline PlayKind KindOf(const ReadingRow &row) {
    return row[kKindColumn];
}

// The first n ranks of the rank list (never more than the row holds).
inline std::span<const std::int16_t> RankListOf(const ReadingRow &row, int n) {
    const int count = n < 0 ? 0 : (n > kMaxHandCards ? kMaxHandCards : n);
    return std::span(row).subspan(kFirstRankColumn, static_cast<std::size_t>(count));
}

// The readings found by the last ClassifyPlay. Rows are never cleared: a row is valid only below
// ReadingCount, and columns a reading does not write keep what an earlier reading left there.
inline constexpr int kMaxReadings = 10;
struct Readings {
    std::array<ReadingRow, kMaxReadings> Rows{};
    std::int16_t ReadingCount = 0;
};

} // namespace drovash
