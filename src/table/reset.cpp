/*
 * Returns the table to the start of a hand at two levels: the state half scales the places'
 * anchors by the window's units and clears play rows and per-hand values, while the widget half
 * hides and lays out the table's pictures again. Hands and bookkeeping are cleared separately,
 * with or without dropping whole frames from the rings, and ClearTable and PrepareNewHand pair the
 * halves in opposite orders.
 */
#include "table/reset.h"

#include "chat/chat.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/table_layout.h"
#include "display/turn_clock.h"
#include "net/connection.h"
#include "net/rings.h"
#include "sound/sound.h"
#include "state/table_state.h"
#include "table/seen_cards.h"
#include "table/table_context.h"

#include <cmath>

namespace drovash {
namespace {

// The drawing anchors of the three places on the 1024 x 768 design.
constexpr int AnchorX[Views] = {500, 220, 800};
constexpr int AnchorY[Views] = {400, 280, 280};
constexpr int HandTopDesign = 565;

// Rounds to the nearest pixel: the hand top 565 with a unit of 1.25 gives 706.25, stored as 706.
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
    state.WildCard = kNoWildCard;
    state.SeenCards.Clear();
    // -1 means no view has emptied its hand; ShowReplayedLocalPlay stores 0 when the local hand
    // empties.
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
        // Filling with 0 also sets each row's shown-count entry to 0.
        state.ShownPlay[static_cast<std::size_t>(v)].fill(0);
        state.OlderPlay[static_cast<std::size_t>(v)].fill(0);
    }
    state.BaseScore = 0;
    state.DealDone = true;
    state.PlayedSlot = {0, 0};
    state.OpeningTurn = true;
    state.WordView = 0;
}

void ResetTable(TableContext &context) {
    MainForm &form = context.form;
    const Units units{context.state.UnitX, context.state.UnitY};
    // The word pictures in use are those of the two opponents' views.
    form.Speak[1]->hide();
    form.Speak[2]->hide();
    context.chat.HideTalkWindow();
    context.sound.HideSettingsWindow();
    ResetTableState(context.state);
    form.ImgWin->SetStretch(units.Small());
    form.ImgWin->hide();
    form.ImgWin->setGeometry(Scaled({30, 400, 250, 162}, units));
    form.ImgFaPai->SetStretch(units.Small());
    form.ImgFaPai->setGeometry(Scaled({462, 145, 90, 120}, units));
    form.ImgFaPai->hide();
    // cardImage0 pictures go back to hand size here, since ShowReplayedLocalPlay resizes the
    // played ones to the play-row size.
    const QRect handCard = Scaled({0, 0, 90, 120}, units);
    for (int c = 0; c < HandRoom; ++c) {
        const auto i = static_cast<std::size_t>(c);
        form.cardImage0[i]->hide();
        form.cardImage0[i]->resize(handCard.size());
        form.cardImage1[i]->hide();
        form.cardImage2[i]->hide();
    }
    for (PictureBox *box : form.shanImage)
        box->hide();
    for (PictureBox *box : form.imgDipai)
        box->hide();
    for (PictureBox *box : form.Operation)
        box->hide();
    for (PictureBox *box : form.btnJiaofen)
        box->hide();
    form.imgword1->show();
    form.imgword2->show();
    form.lblDifen->hide();
    context.turnClock.Hide();
    form.imgDizhu->hide();
}

void ClearSeats(TableState &state) {
    ClearHands(state);
    ClearHandBookkeeping(state);
}

void ClearSeatsAndQueues(TableState &state, Rings &rings) {
    ClearHands(state);
    state.SeatInfoCount = 0;
    // Whole frames of the old hand are dropped between clearing the hands and the bookkeeping.
    rings.DropWholeFrames();
    ClearHandBookkeeping(state);
}

void ClearTable(TableContext &context) {
    ClearSeats(context.state);
    ResetTable(context);
    // Drawn after ClearSeats emptied SeenCards, so the seen-card display starts from nothing.
    ShowSeenCards(context);
}

void PrepareNewHand(TableContext &context) {
    // ResetTable comes first here, the opposite order to ClearTable.
    ResetTable(context);
    ClearSeatsAndQueues(context.state, context.connection.rings);
    ShowSeenCards(context);
}

} // namespace drovash
