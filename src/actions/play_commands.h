#pragma once
// The six play buttons: play, hint, pass, sort, previous plays, reselect;
// and the play of the raised cards.

#include "protocol/frame.h"
#include "rules/readings.h"

#include <cstdint>
#include <vector>

namespace drovash {

struct TableContext;

namespace PlayButton {
inline constexpr int Play = 0;
inline constexpr int Hint = 1;
inline constexpr int Pass = 2;
inline constexpr int Order = 3;
inline constexpr int PreviousPlays = 4;
inline constexpr int Reselect = 5;
} // namespace PlayButton

void OperationClick(TableContext &context, int index);

// Plays the raised cards when they make a legal play; an illegal selection
// shows the notice, an ambiguous one asks which reading to play.
void PlaySelected(TableContext &context);

// The selection in the order a play is built from: natural cards first,
// then wild ones; cards with another wild flag are never taken.
struct Selection {
    std::vector<std::uint32_t> codes;
    std::vector<int> images;
    int wilds = 0;
};
Selection CollectSelection(const TableContext &context);

// The play frame of a reading: each rank of the rank list takes the first
// free selected card of that rank, else the next free wild card, whose block
// carries the rank it stands for (the face 3, rank 16, as nibble 0). `order`
// receives the selection index placed at each position.
Frame BuildPlayOf(const Selection &selection, const ReadingRow &reading, int n, std::uint8_t seat,
                  std::vector<int> &order);

// 1..n at random, 1 taken with probability 4/7 when n is 2.
int RandomTake(int n);

} // namespace drovash
