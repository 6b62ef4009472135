/*
 * Every received frame passes through DispatchFrame. It takes the frame's session tag, except from
 * a reconnect reply, and logs it as received. Route then sends it either to a fixed handler (deal,
 * settlement, login and reconnect replies) or to the matching handler in `families`, where an
 * empty one drops the frame. Deal resets the hand's state and holds the pump until the deal
 * handler calls back; FinishDeal then marks the deal done and releases the pump. Any
 * std::exception from handling restores the hall and ends the program.
 */
#include "table/dispatcher.h"

#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/turn_clock.h"
#include "net/connection.h"
#include "net/frame_log_file.h"
#include "net/hall.h"
#include "net/pump.h"
#include "net/table_timer.h"
#include "protocol/frame_log.h"
#include "state/table_state.h"
#include "table/exits.h"
#include "table/login_replies.h"
#include "table/reset.h"
#include "table/table_sounds.h"

#include <exception>

namespace drovash {

Dispatcher::Dispatcher(TableContext context, FrameLogFile &log) : context_(context), log_(log) {}

// An unset family handler makes its frames no-ops rather than errors.
void Dispatcher::Call(const MessageFamilies::Handler &handler, const Frame &frame) {
    if (handler)
        handler(frame);
}

void Dispatcher::DispatchFrame(const Frame &frame) {
    // Commands Route ignores still update the tag here.
    if (CommandOf(frame) != Inbound::ReconnectReply)
        context_.state.SessionTag = SessionTagOf(frame);
    log_.Write(ReceivedPrefix, frame);
    // EndProgram does not return, so a faulting frame is the last one handled.
    try {
        Route(frame);
    } catch (const std::exception &) {
        context_.hall.RestoreHall();
        context_.exits.EndProgram();
    }
}

void Dispatcher::Route(const Frame &frame) {
    switch (CommandOf(frame)) {
    case Inbound::Deal:
        Deal(frame);
        break;
    case Inbound::Bidding:
        Call(families.HandleBidding, frame);
        break;
    case Inbound::Play:
        Call(families.HandlePlayFrame, frame);
        break;
    case Inbound::Settlement:
        Settlement(frame);
        break;
    case Inbound::TableStatus:
        Call(families.HandleTableStatus, frame);
        break;
    case Inbound::LoginReply:
        HandleLoginReply(context_, frame);
        break;
    case Inbound::Chat:
        Call(families.HandleChat, frame);
        break;
    case Inbound::SeatInfo:
        Call(families.HandleSeatInfo, frame);
        break;
    case Inbound::PlayerLeft:
        Call(families.HandlePlayerLeft, frame);
        break;
    case Inbound::TableClosed:
        Call(families.EndTable, frame);
        break;
    case Inbound::PlayerReady:
        Call(families.HandlePlayerReady, frame);
        break;
    case Inbound::ReconnectReply:
        HandleReconnectReply(context_, frame);
        break;
    default:
        break; // not ours: only the session tag changed
    }
}

void Dispatcher::Deal(const Frame &frame) {
    TableState &state = context_.state;
    // A deal over cards still held (the server dealt again after every seat
    // passed) starts from an empty table, or the new cards would pile on.
    if (state.Player[0].CardCount != 0) {
        ClearTable(context_);
    }
    // The keep-alive timer stays off through the hand. HandleLoginReply is what starts it again.
    context_.TimerKeepAlive.Stop();
    StopMusicForDeal(context_);
    state.TaskOn[Task::PlayCountdown] = false;
    state.TaskOn[Task::BidCountdown] = false;
    state.TaskTicks[Task::BidCountdown] = 0;
    state.TimeoutCount = 0;
    state.LandlordKnown = false;
    // The countdowns, the timeout count and the per-seat OK marks are reset. This holds whether or
    // not a deal handler is set.
    state.ButtonLatch[TableButton::Start] = true;
    state.RankOrderOn = true;
    for (PictureBox *mark : context_.form.OK)
        mark->hide();
    state.DealDone = false;
    state.InHand = true;
    // Without a deal handler the pump is never held, so no release is needed.
    if (!families.HandleDeal)
        return FinishDeal();
    // No frame is dispatched until the cards have landed.
    context_.pump.Hold(true);
    families.HandleDeal(frame, [this] { FinishDeal(); });
}

// DealDone and LastPlaysViewable are set before the pump resumes, so the next frame sees them.
void Dispatcher::FinishDeal() {
    context_.state.DealDone = true;
    context_.state.LastPlaysViewable = true;
    context_.pump.Hold(false);
}

// The turn clock, the play countdown and its warning stop before ShowSettlement runs, even when no
// settlement handler is set.
void Dispatcher::Settlement(const Frame &frame) {
    TableState &state = context_.state;
    context_.turnClock.Hide();
    state.TaskOn[Task::PlayCountdown] = false;
    state.TaskTicks[Task::PlayCountdown] = 0;
    StopCountdownWarning(context_);
    Call(families.ShowSettlement, frame);
}

} // namespace drovash
