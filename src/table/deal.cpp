/*
 * Runs the deal on screen for one hand. Start appends the dealt codes to the local seat, notes
 * each as seen, shows the pile and arms the flight timer. After that, each Tick moves the one
 * moving image, and its direction chains three flights per card: Down into the hand, Right, then
 * Left, after which BeginCard takes the next card. Once every card has landed, Finish stops the
 * timer, sorts the hand, gives both opponents their dealt count, shows their fans and the
 * face-down bottom cards, and calls `done` last. running_ gates Tick, so a timer tick after Finish
 * does nothing.
 */
#include "table/deal.h"

#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "display/window_system.h"
#include "net/hall.h"
#include "net/table_timer.h"
#include "protocol/deal_frame.h"
#include "protocol/hall_messages.h"
#include "state/clock.h"
#include "state/table_state.h"
#include "table/hand_view.h"
#include "table/seen_cards.h"
#include "table/table_context.h"
#include "table/table_sounds.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace drovash {
namespace {

// Design coordinates, scaled by UnitX or UnitY before use. PileLeft is the left edge where every
// flight starts, and SideRowTop is handed to the flight on each tick.
constexpr int PileLeft = 472;
constexpr int SideRowTop = 285;
// A flight to the right ends once the card's left reaches this scaled x. A flight to the left ends
// once it is at or below LeftGoal.
constexpr int RightGoal = 750;
constexpr int LeftGoal = 250;

// Rounds to the nearest pixel: 472 at UnitX 1.25 gives 590.
int ScaledX(const TableContext &context, double design) {
    return static_cast<int>(std::lround(design * context.state.UnitX));
}

} // namespace

DealAnimation::DealAnimation(TableContext &context) : context_(context) {}

// `done` is stored before anything runs. With no cards at all, BeginCard goes straight to Finish,
// which calls it before Start returns.
void DealAnimation::Start(const Frame &frame, std::function<void()> done) {
    TableState &state = context_.state;
    MainForm &form = context_.form;
    done_ = std::move(done);
    context_.hall.PostToHall(HallMessage::Dealt);
    if (state.SoundOn)
        PlayEffect(context_, QStringLiteral("sys010.wav"));
    PlayerSeat &local = state.Player[0];
    // Codes go after any cards the seat already holds. Codes past HandRoom are dropped, so the
    // slot index stays in range.
    for (const std::uint32_t code : DecodeDealFrame(frame).cards) {
        if (local.CardCount >= HandRoom)
            break;
        local.Cards[static_cast<std::size_t>(local.CardCount++)].Code = code;
        NoteSeenCard(context_, code);
    }
    // The wild card is found only among the items just filled.
    NoteWildCard(state, FindWildCard(ValidItems(local.Cards, local.CardCount)));
    ShowSeenCards(context_);
    form.ImgFaPai->SetPicture(context_.pictures.Picture(DealerPileId));
    form.ImgFaPai->show();
    RaiseWindow(form);

    // running_ is set before the timer starts and before the first card, so the first tick already
    // moves it.
    running_ = true;
    cardIndex_ = 0;
    context_.trmMovePai.Start();
    BeginCard();
}

// The index walks 0..CardCount-1, and reaching CardCount is the only way the deal ends.
void DealAnimation::BeginCard() {
    PlayerSeat &local = context_.state.Player[0];
    if (cardIndex_ >= local.CardCount)
        return Finish();
    CardSlot &slot = local.Cards[static_cast<std::size_t>(cardIndex_)];
    // Item k of the hand is shown by image k until Finish sorts the hand.
    slot.Ctrl = static_cast<std::int16_t>(cardIndex_);
    // A card no deck holds hands the table back to the hall; the deal itself
    // still runs to its end so the table stays consistent.
    DrawCardFace(context_, 0, cardIndex_, slot.Code);
    // Only the downward flight carries the face. The side flights carry the back.
    BeginFlight(Flight::Down, true);
}

// A face flight copies the picture just drawn into the hand image at cardIndex_. Every flight
// restarts at the pile's scaled left and its current top.
void DealAnimation::BeginFlight(Flight direction, bool face) {
    MainForm &form = context_.form;
    const QPixmap &picture =
        face ? form.cardImage0[static_cast<std::size_t>(cardIndex_)]->pixmap()
             : context_.pictures.Picture(PictureAt(context_.ids.CardPicId, CardBackIndex));
    form.imgCardMove->SetPicture(picture);
    card_ = QPoint(ScaledX(context_, PileLeft), form.ImgFaPai->y());
    form.imgCardMove->move(card_);
    form.imgCardMove->show();
    form.imgCardMove->raise();
    // The direction is set last. Tick reads it to decide which goal applies.
    flight_.direction = direction;
}

// The side row top is rounded from SideRowTop·UnitY on each tick, so a change of scale shows at
// once.
void DealAnimation::Tick() {
    if (!running_)
        return;
    const TableState &state = context_.state;
    MainForm &form = context_.form;
    const int sideRow = static_cast<int>(std::lround(SideRowTop * state.UnitY));
    flight_.Tick(card_, form.ImgFaPai->y(), sideRow, context_.clock.Now());
    form.imgCardMove->move(card_);
    switch (flight_.direction) {
    case Flight::Down:
        // A card lands once its top reaches (HandTop − 150)·UnitY. For example, HandTop 500 at
        // UnitY 1.2 gives 420.
        if (static_cast<float>(card_.y()) >= static_cast<float>(state.HandTop - 150) * state.UnitY)
            Land();
        break;
    case Flight::Right:
        // The right player's card is left showing as a back, and the next back flies left from the
        // pile.
        if (card_.x() >= ScaledX(context_, RightGoal)) {
            form.imgCard[2]->SetPicture(form.imgCardMove->pixmap());
            form.imgCard[2]->show();
            BeginFlight(Flight::Left, false);
        }
        break;
    case Flight::Left:
        if (card_.x() <= ScaledX(context_, LeftGoal)) {
            // The direction is cleared before BeginCard, which sets it again. If the deal ends
            // there, it stays None.
            flight_.direction = Flight::None;
            form.imgCard[1]->SetPicture(form.imgCardMove->pixmap());
            form.imgCard[1]->show();
            ++cardIndex_;
            BeginCard();
        }
        break;
    case Flight::None:
        break;
    }
}

// The hand image goes straight to its final place in a row of CardCount cards. All codes were
// loaded in Start, so that count is the full hand and the cards do not shift as more arrive.
void DealAnimation::Land() {
    const TableState &state = context_.state;
    MainForm &form = context_.form;
    form.imgCardMove->hide();
    PictureBox *card = form.cardImage0[static_cast<std::size_t>(cardIndex_)];
    card->move(CardLeft(context_, state.Player[0].HandX, state.Player[0].CardCount, cardIndex_, 90,
                        form.cardImage0[0]->width()),
               state.HandTop);
    card->show();
    card->raise();
    BeginFlight(Flight::Right, false);
}

// running_ is cleared first, so ticks still queued are ignored.
void DealAnimation::Finish() {
    TableState &state = context_.state;
    MainForm &form = context_.form;
    running_ = false;
    flight_.direction = Flight::None;
    context_.trmMovePai.Stop();
    form.ImgFaPai->hide();
    // Sorts by rank without putting wilds first, and moves faces and raises onto the sorted
    // images.
    SortLocalHand(context_, /*byGroups=*/false, /*wildsFirst=*/false);
    form.imgCardMove->hide();
    for (int v = 1; v <= 2; ++v) {
        PlayerSeat &opponent = state.Player[static_cast<std::size_t>(v)];
        // Opponents hold no codes. They get the dealt count and identity Ctrl for every slot,
        // which is what the play rows later index.
        opponent.CardCount = DealtCardCount;
        for (int k = 0; k < HandRoom; ++k)
            opponent.Cards[static_cast<std::size_t>(k)].Ctrl = static_cast<std::int16_t>(k);
    }
    ShowFan(context_, 1);
    ShowFan(context_, 2);
    // These two images only showed the last backs to reach the side players; the fans replace
    // them.
    form.imgCard[1]->hide();
    form.imgCard[2]->hide();
    const bool rich = RichSet(state.Profile[0].Coins);
    const QPixmap &back =
        context_.pictures.Picture(PictureAt(context_.ids.FanPicId, FanPictureIndex(1, rich)));
    for (PictureBox *bottom : form.imgDipai) {
        bottom->SetPicture(back);
        // Marks each bottom card as a back, so its name follows and RedrawCardFaces skips it.
        NoteCardBack(*bottom);
        bottom->show();
    }
    form.imgLocation->raise();
    form.Location->raise();
    form.imgword1->raise();
    form.imgword2->raise();
    // The panel reaches under the last cards of a long hand: the hand stays in
    // front of it, each card over its left neighbour, so every card answers a
    // click on all of its face (the links stand clear of the hand).
    const PlayerSeat &local = state.Player[0];
    for (int i = 0; i < std::clamp<int>(local.CardCount, 0, HandRoom); ++i) {
        const int image = local.Cards[static_cast<std::size_t>(i)].Ctrl;
        if (image >= 0 && image < CardImages)
            form.cardImage0[static_cast<std::size_t>(image)]->raise();
    }
    // Called last, so the handler sees the pile hidden and the hand sorted.
    if (done_)
        done_();
}

} // namespace drovash
