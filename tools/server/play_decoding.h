#pragma once
// Turning a selection of cards into a play the table accepts, checked with the
// same card rules as the client, and reading a client's play frame into such a
// selection without trusting any of its counts or ids.

#include "protocol/frame.h"
#include "rules/beating.h"
#include "rules/card.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace drovash::server {

// A play as the table records and relays it.
struct ResolvedPlay {
    PlayKind kind = kNoPlay;
    std::vector<std::int16_t> ranks; // the rank list, wild cards as the rank they stand for
    std::vector<CardCode> cards;     // in rank-list order, wild cards with their acts-as nibble
};

// Reads `selection` (cards of one hand) as a play on `table`. When the cards
// have several playable readings, the one of `wantedKind` whose ranks match
// `wantedRanks` (in any order) is taken; with no wish the first one is.
std::optional<ResolvedPlay> ResolvePlay(std::span<const CardCode> selection, const TablePlay &table,
                                        PlayKind wantedKind = kNoPlay,
                                        std::span<const std::int16_t> wantedRanks = {});

// A play frame (command 7, sub-code 2) as the client built it: the cards it
// names, which must all be distinct cards of `hand`, and the reading it meant.
struct ClientPlay {
    std::vector<CardCode> selection; // as held in the hand
    PlayKind kind = kNoPlay;
    std::vector<std::int16_t> ranks;
};
std::optional<ClientPlay> DecodeClientPlay(const Frame &frame, std::span<const CardCode> hand,
                                           std::string &why);

} // namespace drovash::server
