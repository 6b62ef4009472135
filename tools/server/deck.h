#pragma once
// Shuffling and dealing one hand: 52 cards with unique ids, 16 to each seat
// and 4 to the bottom, and all four cards of one drawn rank wild.

#include "rules/card.h"
#include "server/server_frames.h"

#include <array>
#include <random>
#include <vector>

namespace drovash::server {

inline constexpr int kDeckSize = 52;

struct DealtHand {
    std::array<std::vector<CardCode>, kSeats> hands;
    std::array<CardCode, kBottomCards> bottom{};
    int wildRank = 0;
};

// Card ids are 1..52 in a fresh order every hand, so an id says nothing about
// the card.
DealtHand ShuffleAndDeal(std::mt19937_64 &rng);

} // namespace drovash::server
