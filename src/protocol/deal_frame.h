#pragma once
// The deal frame (inbound command 1): the local player's sixteen cards.

#include "protocol/frame.h"

#include <array>
#include <cstdint>

namespace drovash {

inline constexpr int DealtCardCount = 16;

struct DealFields {
    std::array<std::uint32_t, DealtCardCount> cards{}; // in the order they are dealt
};

DealFields DecodeDealFrame(const Frame &frame);

} // namespace drovash
