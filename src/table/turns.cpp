/*
 * Turns the server's bidding and play frames into the table's turns. Each frame first stops the
 * running countdowns, and its seats are then mapped to views by ViewOfSeat, view 0 being the local
 * player. The local player gets bid or play buttons, and any other view gets the clock and a
 * countdown; both paths restart the TaskOn and TaskTicks countdowns at zero. A landlord frame
 * shows the bottom cards and adds them to that seat's hand, and a play frame with cards goes on to
 * HandlePlay.
 */
#include "table/turns.h"

#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "display/table_layout.h"
#include "net/connection.h"
#include "protocol/bidding_frame.h"
#include "protocol/play_frame.h"
#include "rules/hand_order.h"
#include "sound/sound_files.h"
#include "state/table_state.h"
#include "table/accessible_names.h"
#include "table/hand_view.h"
#include "table/played_cards.h"
#include "table/seen_cards.h"
#include "table/table_context.h"
#include "table/table_sounds.h"
#include "table/turn_display.h"
#include "table/turn_in_view.h"

#include <QLabel>

namespace drovash {
namespace {

constexpr int BidSeconds = 20;

// Nothing plays for view 0 or while voices are off; the file name takes the seat index plus one
// and whether the profile is male.
void PlayerVoice(TableContext &context, int view, const char *kind, int take) {
    const TableState &state = context.state;
    if (view == 0 || !state.VoiceOn)
        return;
    const auto v = static_cast<std::size_t>(view);
    PlayVoice(context,
              VoiceFileName(SeatIndex(state.Player[v].Seat) + 1, state.Profile[v].Male, kind, take),
              view);
}

void OfferBidButtons(TableContext &context, bool onlyAboveBaseScore) {
    TableState &state = context.state;
    for (int c = 0; c < 4; ++c) {
        // The last button is always offered. The others are offered when onlyAboveBaseScore is
        // false or when their number, counted from 1, is above BaseScore / 10: with BaseScore 20
        // that is 2, so buttons 2 and 3 (counted from 0) are offered. Skipped buttons are left as
        // they are.
        const bool offered = c == 3 || !onlyAboveBaseScore || c + 1 > state.BaseScore / 10;
        PictureBox *button = context.form.btnJiaofen[static_cast<std::size_t>(c)];
        if (!offered)
            continue;
        button->setEnabled(true);
        button->show();
        button->raise();
    }
    MoveClock(context, 0);
    state.TaskOn[Task::BidCountdown] = true;
    state.TaskTicks[Task::BidCountdown] = 0;
    state.MyBidTurn = true;
    KeepTurnInView(context);
    AnnounceAtTable(context, QStringLiteral("轮到你叫分"));
}

void EndLocalBidTurn(TableContext &context) {
    context.state.MyBidTurn = false;
    for (PictureBox *button : context.form.btnJiaofen) {
        button->hide();
        button->setEnabled(false);
    }
}

void OpponentTurn(TableContext &context, int view) {
    MoveClock(context, view);
    // An opponent's turn runs on the PlayCountdown task with PlayClock false.
    context.state.PlayClock = false;
    context.state.TaskOn[Task::PlayCountdown] = true;
    context.state.TaskTicks[Task::PlayCountdown] = 0;
}

void LandlordDecided(TableContext &context, const BiddingFields &bidding) {
    TableState &state = context.state;
    MainForm &form = context.form;
    const int view = ViewOfSeat(bidding.seat & 7, state.Player[0].Seat);
    const auto v = static_cast<std::size_t>(view);
    state.LandlordView = static_cast<std::uint8_t>(view);
    state.LandlordKnown = true;
    // HandleBidding has already raised BaseScore from this frame's bid, so the label shows the
    // final score.
    form.lblDifen->setText(QString::number(state.BaseScore));
    form.lblDifen->show();
    form.imgDifen->show();
    form.lblDifen->raise();
    PlayerVoice(context, view, "04", bidding.voiceTake);

    const auto &bottom = bidding.bottomCards;
    // Every bottom card is shown face up and counted as seen before the seen-card display
    // refreshes.
    for (std::size_t c = 0; c < BottomCardCount; ++c) {
        form.imgDipai[c]->SetPicture(CardFacePicture(context, bottom[c]));
        NoteCardFace(*form.imgDipai[c], bottom[c], 0);
    }
    NoteWildCard(state, FindWildCard(bottom));
    for (const CardCode code : bottom)
        NoteSeenCard(context, code);
    ShowSeenCards(context);
    state.Player[v].IsLandlord = true;
    PlaceLandlordMark(context, view);
    if (view != 0) {
        state.Player[v].CardCount =
            static_cast<std::int16_t>(std::min<int>(state.Player[v].CardCount + 4, HandRoom));
        ShowFan(context, view);
        ShowWord(context, view, LandlordWordEntry(view));
    } else {
        PlayerSeat &local = state.Player[0];
        // First is capped at HandRoom - 4, so the four bottom cards always fit: with 17 cards and
        // room enough, they fill slots 17 to 20 and the count becomes 21.
        const int first = std::min<int>(local.CardCount, HandRoom - 4);
        local.CardCount = static_cast<std::int16_t>(first + 4);
        for (int c = 0; c < 4; ++c) {
            CardSlot &slot = local.Cards[static_cast<std::size_t>(first + c)];
            slot.Code = bottom[static_cast<std::size_t>(c)];
            slot.Ctrl = static_cast<std::int16_t>(first + c);
            DrawCardFace(context, 0, first + c, slot.Code);
            form.cardImage0[static_cast<std::size_t>(first + c)]->move(
                form.cardImage0[static_cast<std::size_t>(first + c)]->x(), state.HandTop);
        }
        LayOutHand(context, /*keepRaised=*/true);
    }
    // This runs for every landlord, so the local hand is re-sorted even when another seat took the
    // bottom cards.
    SortLocalHand(context, /*byGroups=*/false, /*wildsFirst=*/true);
}

void LocalTurn(TableContext &context, const PlayFields &played) {
    TableState &state = context.state;
    MainForm &form = context.form;
    const bool freeLead = played.newRound;
    AgePlayRows(context, 0);
    // A new round lets the local player lead: LastPlayKind 0 leaves no play to beat, and the pass
    // button is hidden.
    if (freeLead)
        state.LastPlayKind = 0;
    const Units units{state.UnitX, state.UnitY};
    for (int j = 0; j < 3; ++j) {
        form.Operation[static_cast<std::size_t>(j)]->setEnabled(true);
        form.Operation[static_cast<std::size_t>(j)]->raise();
    }
    PictureBox *play = form.Operation[0];
    PictureBox *hint = form.Operation[1];
    PictureBox *pass = form.Operation[2];
    if (freeLead) {
        play->move(Scaled({544, 0, 1, 1}, units).x(), play->y());
        hint->move(Scaled({448, 0, 1, 1}, units).x(), hint->y());
        play->show();
        hint->show();
        pass->setEnabled(false);
        pass->hide();
    } else {
        play->move(Scaled({556, 0, 1, 1}, units).x(), play->y());
        // Otherwise the buttons run right to left from play, each placed 1.3 of its right
        // neighbour's width further left.
        hint->move(play->x() - static_cast<int>(1.3 * play->width()), hint->y());
        pass->move(hint->x() - static_cast<int>(1.3 * hint->width()), pass->y());
        // When the frame's count equals view 1's card count, all three buttons are hidden.
        const bool leftEmptied = played.count == state.Player[1].CardCount;
        for (PictureBox *button : {play, hint, pass})
            button->setVisible(!leftEmptied);
    }
    state.Hint.StartTurn();
    MoveClock(context, 0);
    state.PlayClock = true;
    ShowCountdown(context, state.ZeroTurnTime ? 0 : state.TurnTime);
    state.TaskOn[Task::PlayCountdown] = true;
    state.TaskTicks[Task::PlayCountdown] = 0;
    state.PlayOpen = true;
    state.MyPlayTurn = true;
    KeepTurnInView(context);
    AnnounceAtTable(context, QStringLiteral("轮到你出牌"));
}

} // namespace

// Unknown sub codes only stop the countdowns and may raise BaseScore.
void HandleBidding(TableContext &context, const Frame &frame) {
    TableState &state = context.state;
    state.TaskOn[Task::BidCountdown] = false;
    state.TaskTicks[Task::BidCountdown] = 0;
    state.TaskOn[Task::PlayCountdown] = false;
    StopCountdownWarning(context); // every bidding frame ends a turn
    const BiddingFields bidding = DecodeBiddingFrame(frame);
    const std::uint8_t bid = bidding.bid;
    // BaseScore only rises, and a FirstBidder frame never changes it.
    if (bidding.subCode != BiddingSubCode::FirstBidder && bid > state.BaseScore)
        state.BaseScore = bid;

    switch (bidding.subCode) {
    case BiddingSubCode::Landlord:
        LandlordDecided(context, bidding);
        break;
    case BiddingSubCode::FirstBidder: {
        const int view = ViewOfSeat(bidding.seat & 15, state.Player[0].Seat);
        if (view == 0)
            OfferBidButtons(context, /*onlyAboveBaseScore=*/false);
        else
            OpponentTurn(context, view);
        ShowCountdown(context, BidSeconds);
        break;
    }
    case BiddingSubCode::BidMade: {
        const int view = ViewOfSeat(bidding.seat & 7, state.Player[0].Seat);
        if (view != 0)
            ShowWord(context, view, BidWordEntry(view, bid));
        else
            EndLocalBidTurn(context); // the server may have bid for us when our time ran out
        PlayerVoice(context, view, "03", bidding.voiceTake);
        TakeWordView(context, view);
        // The turn passes to (view + 2) % 3: view 1 hands to 0, 0 to 2 and 2 to 1. When the local
        // player is next and no landlord is known, only the buttons above the base score are
        // offered.
        const int next = (view + 2) % 3;
        if (next != 0)
            OpponentTurn(context, next);
        else if (!state.LandlordKnown)
            OfferBidButtons(context, /*onlyAboveBaseScore=*/true);
        ShowCountdown(context, BidSeconds);
        break;
    }
    default:
        break;
    }
}

void HandlePlayFrame(TableContext &context, const Frame &frame) {
    TableState &state = context.state;
    const PlayFields played = DecodePlayFrame(frame);
    StopCountdownWarning(context); // every play frame starts the next turn
    // The others' plays are heard before the turn they hand on.
    const int player = ViewOfSeat(played.seat & 15, state.Player[0].Seat);
    // Other seats' plays are announced by kind, with a pass as kind 0, except a pass during the
    // opening turn.
    if (player != 0 && !(played.count == 0 && state.OpeningTurn))
        AnnounceAtTable(context, PlayAnnouncement(player, played.count == 0 ? 0 : played.kind));
    // A new round clears every view's shown play row unless the local hand is already empty.
    if (state.Player[0].CardCount != 0 && played.newRound)
        for (int v = 0; v < Views; ++v)
            HidePlayRow(context, v, state.ShownPlay[static_cast<std::size_t>(v)]);

    // A local seat of 0 never takes the turn here, even when nextSeat is 0.
    if (played.nextSeat == state.Player[0].Seat && state.Player[0].Seat != 0) {
        LocalTurn(context, played);
    } else {
        state.PlayClock = false;
        const int next = ViewOfSeat(played.nextSeat & 7, state.Player[0].Seat);
        // The clock moves only to another view; if view 0 is next through this branch, the clock
        // stays put.
        if (next != 0)
            MoveClock(context, next);
        // Another seat's clock runs its real time, also while automatic play
        // has set the local turns to zero.
        ShowCountdown(context, next != 0 ? state.TableTurnTime : state.TurnTime);
        state.TaskOn[Task::PlayCountdown] = true;
        state.TaskTicks[Task::PlayCountdown] = 0;
    }

    // Frames with cards go whole to HandlePlay; what follows handles passes.
    if (played.count != 0)
        return HandlePlay(context, frame);

    const int view = ViewOfSeat(played.seat & 15, state.Player[0].Seat);
    // The opening turn's pass only clears OpeningTurn, with no word or sound.
    if (state.OpeningTurn) {
        state.OpeningTurn = false;
    } else {
        ShowWord(context, view, PassWordEntry(view));
        if (view > 0 && state.SoundOn)
            PlayEffect(context, QStringLiteral("sys080.wav"));
    }
    TakeWordView(context, view);
    AgePlayRows(context, view);
    // After the passing view's rows age, its ShownPlay entry at PlayRowCount is zeroed.
    state.ShownPlay[static_cast<std::size_t>(view)][PlayRowCount] = 0;
}

} // namespace drovash
