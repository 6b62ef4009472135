/*
 * Helpers over TableState: seat bits become indices and views, the first wild card seen is kept,
 * automatic play is ended, and the local hand is searched for an image. None of them keeps state
 * of its own.
 */
#include "state/table_state.h"

#include <algorithm>

namespace drovash {

std::uint8_t SeatIndex(int bit) {
    // 16-bit signed halving, truncating; negative values stay at 0.
    auto value = static_cast<std::int16_t>(bit);
    std::uint8_t index = 0;
    while (value > 1) {
        value = static_cast<std::int16_t>(value / 2);
        ++index;
    }
    return index;
}

int ViewOfSeat(int seatBit, int ownSeatBit) {
    // Kept in 0..2 even for unmasked seat bytes, whose index can exceed 3.
    const int difference = SeatIndex(seatBit) - SeatIndex(ownSeatBit);
    // C++ keeps the sign of %, so adding 3 lifts a negative difference into 0..2. For example, own
    // seat bit 4 (index 2) and seat bit 1 (index 0) give -2, then 1, the left view.
    return ((difference % 3) + 3) % 3;
}

void NoteWildCard(TableState &state, CardCode found) {
    if (state.WildCard == kNoWildCard)
        state.WildCard = found;
}

int HandWildRank(const TableState &state) {
    return WildRank(state.WildCard);
}

void EndAutoPlay(TableState &state) {
    state.AutoPlay = false;
    state.AutoPlayInView = false;
    state.TurnTime = state.TableTurnTime;
    state.TimeoutCount = 0;
    state.HiddenAway = false;
    state.PlayOpen = false;
}

bool HandHasImage(const TableState &state, int index) {
    const PlayerSeat &local = state.Player[0];
    // A count outside 0..20 is clamped, so the search never reads past Cards.
    const int count = std::clamp<int>(local.CardCount, 0, HandRoom);
    return std::any_of(local.Cards.begin(), local.Cards.begin() + count,
                       [index](const CardSlot &slot) { return slot.Ctrl == index; });
}

} // namespace drovash
