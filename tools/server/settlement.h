#pragma once
// What a finished hand is worth: scores in points of the room base, coin
// changes capped at what a loser holds, and the house's 3% of winnings.

#include "server/server_frames.h"

#include <array>
#include <cstdint>

namespace drovash::server {

struct HandOutcome {
    int landlord = 0;
    bool landlordWon = false;
    int bid = 10; // 10, 20 or 30
    std::uint32_t roomBase = 0;
    int bombs = 0;                            // each hard or soft bomb played doubles the stake
    std::array<std::int64_t, kSeats> coins{}; // what each seat holds before paying
};

struct SeatSettlement {
    std::int64_t score = 0;      // signed: the landlord wins or loses twice the stake
    std::int64_t coinChange = 0; // signed, after tax
    std::int64_t tax = 0;
    bool capped = false; // a loser paid less than its score: it held no more
};

inline constexpr int kTaxPercent = 3;
inline constexpr int kMostDoublings = 4;

// stake = room base x bid / 10 x 2^bombs (at most kMostDoublings doublings).
std::int64_t StakeOf(const HandOutcome &outcome);
std::array<SeatSettlement, kSeats> Settle(const HandOutcome &outcome);

} // namespace drovash::server
