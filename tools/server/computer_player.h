#pragma once
// The computer players' decisions: how high to bid and what to play. They use
// the client's own card rules, so every play they choose is one the table
// accepts.

#include "rules/beating.h"
#include "rules/card.h"
#include "server/play_decoding.h"
#include "server/table_hand.h"

#include <optional>
#include <span>

namespace drovash::server {

// 0 (no bid) or a bid above highestBid, from the strength of the hand.
int ChooseBid(std::span<const CardCode> hand, int highestBid);

struct TurnView {
    std::span<const CardCode> hand;
    TablePlay table;              // kind kNoPlay when leading
    bool partnerOnTable = false;  // the play to beat is the other farmer's
    int fewestOpponentCards = 20; // cards left in the smallest hand of the other side
};

// What the player at `seat` sees of the hand: its cards, the table, and whether
// the play to beat is its partner's.
TurnView TurnViewOf(const TableHand &hand, int seat);

// The play to make, or nothing for a pass. Leading always yields a play.
std::optional<ResolvedPlay> ChoosePlay(const TurnView &turn);

// What the turn clock plays for a silent player: the lowest card on a lead,
// a pass otherwise.
std::optional<ResolvedPlay> TimeoutPlay(std::span<const CardCode> hand, const TablePlay &table);

} // namespace drovash::server
