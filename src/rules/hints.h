#pragma once

#include "rules/beating.h"
#include "rules/hand.h"
#include "rules/rank_count.h"
#include "rules/readings.h"

#include <array>
#include <cstdint>
#include <span>

namespace drovash {

// At most this many candidates are offered per turn.
inline constexpr int kMaxHints = 21;

// The hint state of the local player's turn. Hints rows have the layout of ReadingRow.
struct HintState {
    std::array<ReadingRow, kMaxHints> Hints{};
    std::int16_t HintCount = 0;
    std::int16_t NextHint = 0;   // the row the next press raises
    bool HintsReady = false;     // the candidates of this turn have been computed
    std::int16_t LeadCursor = 0; // group the next lead hint starts at, counted from the right

    // A new play turn of the local player begins.
    void StartTurn() {
        HintCount = 0;
        NextHint = 0;
        HintsReady = false;
        LeadCursor = 0;
    }
};

// Fills Hints with the plays of the table's kind that the hand can make and that beat the table,
// lowest first, one per start rank. Against soft bombs and kinds 6 to 10 there is none; a hard
// bomb is offered only against a hard bomb. Does not touch HintsReady.
void FindHints(const TablePlay &table, std::span<const HandItem> hand, HintState &state);

// Appends to Hints one candidate of `length` groups of `groupSize` cards for each start rank from
// `start` while the last group stays at `top` or below. Natural cards make the groups, wild cards
// fill what is missing (never in a hard bomb), and a single group needs a natural card of its rank
// unless the hand's wild cards, exactly one group of them, are tried at their own rank `wildRank`.
// Four cards with three or more wild cards are a bomb to the play rules and are offered only as
// one.
void SearchHints(PlayKind kind, int n, int groupSize, int length, int start, int top,
                 RankCounts counts, int wildRank, HintState &state);

struct HintRaise {
    HandMask raise; // hand positions to raise
    int row = -1;   // the candidate they show, -1 when there is none
};

// The hand positions that show candidate `hint`: each rank of the candidate takes the leftmost
// free natural card of that rank, else the leftmost free wild card.
HandMask HintCards(std::span<const HandItem> hand, int lastPlayCount, const ReadingRow &hint);

// The cards of candidate NextHint, then NextHint moves on cyclically. Each rank of the candidate
// takes the leftmost free natural card of that rank, else the leftmost free wild card, wherever
// the hand order has put the wild cards. lastPlayCount is the number of cards of the play on the
// table.
HintRaise ShowNextHint(std::span<const HandItem> hand, int lastPlayCount, HintState &state);

// For a lead: the next group of equal cards from the right (low) end of the hand; presses step
// through the groups and start again after the leftmost.
HandMask LeadHint(std::span<const HandItem> hand, HintState &state);

} // namespace drovash
