#include "table/reset.h"

#include "net/rings.h"
#include "state/table_state.h"
#include "table/table_context.h"

#include <cmath>

namespace drovash {
namespace {

// The drawing anchors of the three places on the 1024 x 768 design.
constexpr int AnchorX[Views] = {500, 220, 800};
constexpr int AnchorY[Views] = {400, 280, 280};
constexpr int HandTopDesign = 565;

std::int16_t Scaled(int design, float unit) {
    return static_cast<std::int16_t>(std::lround(static_cast<float>(design) * unit));
}

void ClearHands(TableState &state) {
    for (int v = 0; v < Views; ++v) {
        PlayerSeat &place = state.Player[static_cast<std::size_t>(v)];
        place.HandScore = 0;
        place.IsLandlord = false;
        for (CardSlot &slot : place.Cards)
            slot.Ctrl = -1;
        place.CardCount = 0;
        state.CoinChange[static_cast<std::size_t>(v)] = 0;
    }
}

void ClearHandBookkeeping(TableState &state) {
    state.SeatInfoCount = 0;
    state.WildCard = -1;
    state.EmptiedView = -1;
    state.InHand = false;
}

} // namespace

void ResetTableState(TableState &state) {
    for (int v = 0; v < Views; ++v) {
        PlayerSeat &place = state.Player[static_cast<std::size_t>(v)];
        place.HandX = Scaled(AnchorX[v], state.UnitX);
        place.HandY = Scaled(AnchorY[v], state.UnitY);
    }
    state.HandTop = Scaled(HandTopDesign, state.UnitY);
    for (int v = 0; v < Views; ++v) {
        state.ShownPlay[static_cast<std::size_t>(v)].fill(0);
        state.OlderPlay[static_cast<std::size_t>(v)].fill(0);
    }
    state.BaseScore = 0;
    state.DealDone = true;
    state.PlayedSlot = {0, 0};
    state.OpeningTurn = true;
    state.WordView = 0;
}

void ResetTable(TableContext &context) { ResetTableState(context.state); }

void ClearSeats(TableState &state) {
    ClearHands(state);
    ClearHandBookkeeping(state);
}

void ClearSeatsAndQueues(TableState &state, Rings &rings) {
    ClearHands(state);
    state.SeatInfoCount = 0;
    rings.Clear();
    ClearHandBookkeeping(state);
}

} // namespace drovash
