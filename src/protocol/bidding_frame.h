#pragma once
// The bidding frame (inbound command 4): who is to bid first, a bid made, or
// the landlord with the four bottom cards.

#include "protocol/frame.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace drovash {

namespace BiddingSubCode {
inline constexpr std::uint8_t BidMade = 0;
inline constexpr std::uint8_t Landlord = 1;
inline constexpr std::uint8_t FirstBidder = 2;
} // namespace BiddingSubCode

inline constexpr std::size_t BottomCardCount = 4;

struct BiddingFields {
    // The seat bit of the bidder, the first bidder or the landlord, as sent:
    // the handlers mask it (& 7, & 15) as each step needs.
    std::uint8_t seat = 0;
    std::uint8_t bid = 0; // the bid made, or the landlord's final bid
    std::uint8_t subCode = 0;
    std::array<std::uint32_t, BottomCardCount> bottomCards{}; // landlord frames only
    std::uint8_t voiceTake = 0; // which recording of the bid's spoken word
};

BiddingFields DecodeBiddingFrame(const Frame &frame);

} // namespace drovash
