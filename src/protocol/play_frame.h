#pragma once
// The play frame (inbound command 6): a play or a pass, and whose turn is next.

#include "protocol/frame.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace drovash {

// No play holds more cards than a whole hand (sixteen dealt and four bottom
// cards), so no more are read.
inline constexpr std::size_t PlayedCardRoom = 20;

struct PlayFields {
    // Seat bits as sent; the handlers mask them (& 7, & 15) where they need a place.
    std::uint8_t seat = 0; // who played or passed
    std::uint8_t nextSeat = 0;
    bool newRound = false; // only the byte value 1: the next player leads freely
    // As sent, so it may exceed the room; 0 is a pass.
    std::uint8_t count = 0;
    std::uint8_t kind = 0;
    // Card codes in play order; a wild card carries the rank it stands for in
    // the high nibble of its byte 0. Codes past `count` are whatever was sent.
    std::array<std::uint32_t, PlayedCardRoom> cards{};
};

PlayFields DecodePlayFrame(const Frame &frame);

} // namespace drovash
