#pragma once
// Which of the 52 cards the local player has seen in this hand, and so how
// many of each rank are still out of sight, and the hand's wild rank once a
// wild card was among them. Each card is kept by its rank and
// suit, so a card seen twice (the bottom cards that join the landlord's hand,
// a replayed frame) counts once.

#include "rules/card.h"

#include <cstdint>

namespace drovash {

inline constexpr int kSuitsPerRank = 4;

class CardTally {
public:
    // Notes a card as seen; codes of no deck card (a rank byte outside 4..16,
    // a suit that is not one bit) are ignored.
    void Note(CardCode code);
    void Clear() { *this = CardTally(); }

    // Cards of `rank` (4..16) not yet seen: 0 to 4; 0 for any other rank.
    int Unseen(int rank) const;
    // Whether the card of `rank` and suit index `suit` (0..3, as SuitIndex
    // counts) is still out of sight; false for no deck card.
    bool Unseen(int rank, int suit) const;
    // All cards not yet seen, 0 to 52.
    int UnseenTotal() const;
    // The rank of the wild cards seen, 0 before the first one. The server
    // makes all four cards of one rank wild, so the first names the rank.
    int WildRank() const { return wildRank_; }

private:
    std::uint64_t seen_ = 0;
    int wildRank_ = 0;
};

} // namespace drovash
