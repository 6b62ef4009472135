/*
 * Runs the play and bid countdowns as two pump tasks. On every tick each one calls StepCountdown
 * with its own slot, time mark and expiry handler. Both share state.Countdown, which drops by one
 * each second; once it sits at 0, the next step runs the expiry unless a replay is running. A play
 * expiry either passes or plays the last hand card, and it counts time-outs toward automatic play.
 * A bid expiry bids nothing, or readies the player for the next hand.
 */
#include "actions/countdowns.h"

#include "actions/auto_play.h"
#include "actions/selection.h"
#include "display/dialogs.h"
#include "display/hover_faces.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "display/turn_clock.h"
#include "net/connection.h"
#include "net/pump.h"
#include "protocol/outbound_frames.h"
#include "rules/card.h"
#include "state/clock.h"
#include "state/table_state.h"
#include "table/reset.h"
#include "table/table_context.h"
#include "table/table_sounds.h"

#include <algorithm>

namespace drovash {
namespace {

// Values 5 down to 0 paint in the warning style, and for the play clock they also sound the
// warning.
constexpr int WarningBelow = 6;
// The check is ==, so automatic play takes over once, on the second counted time-out, and not
// again at later ones.
constexpr int TimeOutsBeforeAutoPlay = 2;

// Whether a second passed since `mark`; moves the mark when it did.
bool SecondPassed(const TableContext &context, double &mark) {
    const double now = context.clock.Now();
    // Less than a full second since the mark means no step. The mark moves to now and not to mark
    // + 1, so a late tick never triggers catch-up steps.
    if (now - mark < 1)
        return false;
    mark = now;
    return true;
}

// A lead cannot be passed: the last card of the hand goes out as a single.
void PlayLastCard(TableContext &context) {
    TableState &state = context.state;
    PlayerSeat &local = state.Player[0];
    const int count = std::clamp<int>(local.CardCount, 0, HandRoom);
    if (count == 0)
        return;
    const CardCode code = local.Cards[static_cast<std::size_t>(count - 1)].Code;
    const std::uint8_t cardId[] = {static_cast<std::uint8_t>(CardId(code))};
    const bool wild = IsWild(code);
    // A wild card also sends its block for the hand's wild rank; otherwise the block span has size
    // 0.
    const std::uint32_t block[1] = {wild ? WildBlock(code, HandWildRank(state)) : 0};
    const Frame frame = BuildPlayFrame({.seat = local.Seat,
                                        .kind = 1,
                                        .cardIds = cardId,
                                        .wildBlocks = std::span(block, wild ? 1 : 0)});
    ShowAutoPlayedCard(context, count - 1);
    // Example: with 5 cards, index 4 is played and CardCount becomes 4.
    local.CardCount = static_cast<std::int16_t>(count - 1);
    context.connection.SendCommand(frame);
}

void PlayForTimedOutTurn(TableContext &context) {
    TableState &state = context.state;
    if (++state.TimeoutCount == TimeOutsBeforeAutoPlay)
        TakeOverAutoPlay(context);
    // A lead (LastPlayKind 0) cannot be passed. Otherwise raised cards go back down, the turn is
    // marked as passed and a pass frame is sent.
    if (state.LastPlayKind != 0) {
        LowerRow(context);
        MarkLocalPass(context);
        context.connection.SendCommand(BuildPassFrame(state.Player[0].Seat));
        return;
    }
    PlayLastCard(context);
}

void PlayCountdownExpired(TableContext &context) {
    TableState &state = context.state;
    context.form.setEnabled(true);
    if (context.connection.Winsock1.State() == SocketState::Connected) {
        state.MyPlayTurn = false;
        context.dialogs.HideIllegalPlayNotice();
        for (int j = 0; j < 3; ++j)
            context.form.Operation[static_cast<std::size_t>(j)]->hide();
        if (state.PlayClock)
            PlayForTimedOutTurn(context);
    }
    context.turnClock.Hide();
    StopCountdownWarning(context);
    // The countdown restarts from the turn time, which is 0 once automatic play has taken over.
    state.Countdown = state.TurnTime;
    state.TaskOn[Task::PlayCountdown] = false;
}

void BidCountdownExpired(TableContext &context) {
    TableState &state = context.state;
    context.turnClock.Hide();
    const std::uint8_t seat = state.Player[0].Seat;
    if (state.MyBidTurn) {
        state.MyBidTurn = false;
        context.connection.SendCommand(BuildBidFrame(seat, 0));
        for (PictureBox *bid : context.form.btnJiaofen) {
            bid->hide();
            bid->setEnabled(false);
        }
    } else {
        // Outside the bid turn this is the start countdown. The hand is prepared only once, with
        // the Start button latched in its normal face, and ready is sent each time.
        if (!state.HandPrepared) {
            context.form.AnNiu[TableButton::Start]->SetPicture(context.pictures.Picture(
                PictureAt(context.ids.AnNiuPicId, AnNiuNormalFace(TableButton::Start))));
            state.ButtonLatch[TableButton::Start] = true;
            PrepareNewHand(context);
            state.HandPrepared = true;
        }
        context.connection.SendCommand(BuildReadyFrame(seat));
    }
    state.TaskOn[Task::BidCountdown] = false;
}

// One run of a countdown's slot: a step when a second has passed since its
// mark, and the expiry at the step after it showed 0.
void StepCountdown(TableContext &context, int slot, double &mark, bool warnAloud,
                   void (*expired)(TableContext &)) {
    TableState &state = context.state;
    if (!state.LoginOk || !state.TaskOn[static_cast<std::size_t>(slot)] ||
        !SecondPassed(context, mark))
        return;
    // A replay waits at 0 for what the player did then.
    if (state.Countdown <= 0)
        return state.Replaying ? void() : expired(context);
    // Example: from 1, a step paints 0; a second later the value is already 0, so the expiry
    // handler runs then.
    --state.Countdown;
    const bool warning = state.Countdown < WarningBelow;
    if (warning && warnAloud)
        PlayCountdownWarning(context);
    context.turnClock.Paint(state.Countdown, warning);
}

} // namespace

void AddCountdownTasks(Pump &pump, TableContext &context) {
    // Each task runs on every tick but acts only while its TaskOn flag is set and a second has
    // passed on its own mark, TurnMark or StartMark.
    pump.AddTask(Task::PlayCountdown, TaskPeriod::EveryTick, [&context] {
        StepCountdown(context, Task::PlayCountdown, context.state.TurnMark, /*warnAloud=*/true,
                      PlayCountdownExpired);
    });
    pump.AddTask(Task::BidCountdown, TaskPeriod::EveryTick, [&context] {
        StepCountdown(context, Task::BidCountdown, context.state.StartMark, /*warnAloud=*/false,
                      BidCountdownExpired);
    });
}

} // namespace drovash
