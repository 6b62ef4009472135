#pragma once

#include <cstdint>

namespace drovash {

// Kind numbers of plays, as frames carry them.
using PlayKind = std::int16_t;

inline constexpr PlayKind kNoPlay = 0; // nothing on the table: the player leads
inline constexpr PlayKind kSingle = 1;
inline constexpr PlayKind kPair = 2;
inline constexpr PlayKind kStraight = 3;
inline constexpr PlayKind kPairRun = 4;
inline constexpr PlayKind kTriple = 5;
inline constexpr PlayKind kKind6 = 6;             // never formed by this client
inline constexpr PlayKind kWildsWithPair = 7;     // three wild cards and a natural pair
inline constexpr PlayKind kWildsWithSingles = 8;  // four wild cards and two natural singles
inline constexpr PlayKind kWildsWithTwoPairs = 9; // four wild cards and two natural pairs
inline constexpr PlayKind kSoftBomb = 10;
inline constexpr PlayKind kHardBomb = 11;
inline constexpr PlayKind kKind12 = 12; // never formed by this client
inline constexpr PlayKind kHighestKind = 12;

// 2 raised to n by doubling, 1 for n <= 0; 0 where the power does not fit 16 bits (n > 15).
std::uint16_t PowerOfTwo(int n);

// The bit of a kind in the result of ClassifyPlay.
inline std::uint16_t KindBit(PlayKind kind) {
    return PowerOfTwo(kind - 1);
}

} // namespace drovash
