#pragma once
// The settlement frame (inbound command 9): the room base, the currency, the
// two opponents' remaining cards and each seat's score, coin change and level.

#include "protocol/frame.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

namespace drovash {

inline constexpr int RevealedOpponents = 2;
inline constexpr int RevealedCardRoom = 20; // a whole hand
inline constexpr std::size_t SettledSeats = 3;

// A score or coin change as the frame carries it: a sign byte and the size.
struct SignedAmount {
    bool negative = false; // the sign byte is 0; any other value is positive
    std::uint64_t size = 0;

    double Value() const;
    bool Positive() const { return !negative && size > 0; }
    bool Negative() const { return negative && size > 0; }
    // Plain decimal with a minus sign when negative; a negative zero is "0".
    QString Text() const;
};

struct SettledSeat {
    std::uint8_t seat = 0; // the seat bit as sent
    SignedAmount score;
    SignedAmount coinChange;
    std::uint8_t level = 0; // as sent; only 1..40 name a level
};

using RevealedHand = std::array<std::uint32_t, RevealedCardRoom>;

struct SettlementFields {
    std::uint32_t roomBase = 0; // big-endian, unlike every other number of the frame
    bool coins = true;          // only the currency byte 1 means coins, else gold bars
    std::array<std::uint8_t, RevealedOpponents> revealedSeat{}; // seat bit of each hand
    std::array<RevealedHand, RevealedOpponents> revealedCards{};
    std::array<SettledSeat, SettledSeats> seats{};
};

SettlementFields DecodeSettlementFrame(const Frame &frame);

// Card k (0..19) of revealed hand `opponent` (0 or 1); 0 outside those ranges.
std::uint32_t RevealedCode(const SettlementFields &settlement, int opponent, int k);
std::uint32_t RevealedCode(const Frame &frame, int opponent, int k);

} // namespace drovash
