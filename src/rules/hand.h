#pragma once

#include "rules/card.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <span>

namespace drovash {

// 16 dealt cards plus the 4 bottom cards of the landlord.
inline constexpr int kMaxHandCards = 20;

// One place of a hand: the card and the index of the card image that shows it (-1: none).
struct HandItem {
    CardCode Code = 0;
    std::int16_t Ctrl = -1;
};

// Hand positions (0 = leftmost card) that a hint asks the display to raise.
using HandMask = std::bitset<kMaxHandCards>;

// The result of a hand sort: from[newPosition] is the position the item held before, so the
// display can carry pictures and raised state along.
struct HandOrder {
    std::array<std::int8_t, kMaxHandCards> from{};
    int count = 0;
};

// The valid items of a hand array, with a count as a frame or the table state may hold it.
template <typename Range> auto ValidItems(Range &&items, int count) {
    const std::span all(items);
    const std::size_t wanted = count <= 0 ? 0 : static_cast<std::size_t>(count);
    return std::span(all.data(), std::min(all.size(), wanted));
}

// The wild card of a hand (see FindWildCard).
CardCode FindWildCard(std::span<const HandItem> hand);

} // namespace drovash
