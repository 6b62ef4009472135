/*
 * Works out what one finished hand is worth: the stake from base, bid and bombs, then each seat's
 * signed score and coin change. Scores follow the stake exactly, while coins move only as far as
 * each loser can pay, and each winner keeps what it received minus kTaxPercent percent, rounded
 * down.
 */
#include "server/settlement.h"

#include <algorithm>

namespace drovash::server {

std::int64_t StakeOf(const HandOutcome &outcome) {
    // Bombs beyond kMostDoublings add nothing and a negative count counts as none: base 100, bid
    // 30 and 5 bombs give 100 × 3 × 16 = 4800.
    const int doublings = std::clamp(outcome.bombs, 0, kMostDoublings);
    return static_cast<std::int64_t>(outcome.roomBase) * (outcome.bid / 10) *
           (std::int64_t{1} << doublings);
}

std::array<SeatSettlement, kSeats> Settle(const HandOutcome &outcome) {
    std::array<SeatSettlement, kSeats> result{};
    const std::int64_t stake = StakeOf(outcome);
    const auto at = [&](int seat) -> SeatSettlement & {
        return result[static_cast<std::size_t>(seat)];
    };
    const auto held = [&](int seat) {
        return std::max<std::int64_t>(outcome.coins[static_cast<std::size_t>(seat)], 0);
    };
    const auto pay = [&](int seat, std::int64_t owed) {
        // A seat holding a negative balance counts as holding 0, so it pays nothing and is marked
        // capped.
        const std::int64_t paid = std::min(owed, held(seat));
        at(seat).coinChange = -paid;
        at(seat).capped = paid < owed;
        return paid;
    };
    const auto collect = [&](int seat, std::int64_t gross) {
        // Tax is taken from what this winner actually received, truncated: 97 received gives tax 2
        // and a change of 95.
        at(seat).tax = gross * kTaxPercent / 100;
        at(seat).coinChange = gross - at(seat).tax;
    };

    const int landlord = outcome.landlord;
    const int firstFarmer = (landlord + 2) % kSeats; // the seat that plays after the landlord
    const int secondFarmer = (landlord + 1) % kSeats;
    const int sign = outcome.landlordWon ? 1 : -1;
    at(landlord).score = sign * 2 * stake;
    at(firstFarmer).score = -sign * stake;
    at(secondFarmer).score = -sign * stake;

    if (outcome.landlordWon) {
        collect(landlord, pay(firstFarmer, stake) + pay(secondFarmer, stake));
    } else {
        const std::int64_t paid = pay(landlord, 2 * stake);
        // A losing landlord's payment is split between the farmers, the odd unit going to the
        // first farmer: 7 paid gives 4 and 3.
        collect(firstFarmer, paid - paid / 2);
        collect(secondFarmer, paid / 2);
    }
    return result;
}

} // namespace drovash::server
