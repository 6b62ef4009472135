#include "net/pump.h"

#include "net/connection.h"
#include "net/pump_host.h"
#include "protocol/hall_messages.h"
#include "protocol/outbound_frames.h"
#include "state/clock.h"
#include "state/table_state.h"

#include <algorithm>

namespace drovash {
namespace {

constexpr std::int32_t ResultPictureTicks = 80; // about 4 seconds
constexpr std::int32_t IdleChecksLimit = 5000;
constexpr int WarningBelow = 6;
constexpr int ChatButtonRest = 2;  // AnNiuPicId index of the chat button at rest
constexpr int ChatButtonBlink = 3; // and its blinking face

// Ticks between runs of each task; 0 marks the slots that are not tasks or
// that step on the real clock instead.
constexpr std::array<std::int32_t, TaskSlots> TaskPeriod = {1, 2, 4, 8, 0, 1, 0, 0, 0, 40};

} // namespace

Pump::Pump(TableState &state, Connection &connection, const Clock &clock, PumpHost &host)
    : state_(state), connection_(connection), clock_(clock), host_(host) {}

void Pump::Tick() {
    CountTicks();
    if (host_.ResultPictureVisible() && state_.WinTicks > ResultPictureTicks)
        host_.HideResultPicture();
    SendTask();
    ReceiveTask();
    ConnectWaitTask();
    ChatBlinkTask();
    PlayCountdownTask();
    BidCountdownTask();
    ConnectionWatchTask();
    WordTimeoutTask();
    RewindIdleTasks();
}

void Pump::CountTicks() {
    for (int k = 0; k <= Task::BidCountdown; ++k)
        ++state_.TaskTicks[k];
    ++state_.WinTicks;
    ++state_.TaskTicks[Task::WordTimeout];
}

void Pump::SendTask() {
    if (!state_.TaskOn[Task::Send] || state_.TaskTicks[Task::Send] < 1)
        return;
    if (!connection_.SendQueuedFrame())
        state_.TaskOn[Task::Send] = false;
    state_.TaskTicks[Task::Send] = 0;
}

void Pump::ReceiveTask() {
    if (!state_.TaskOn[Task::Receive] || state_.TaskTicks[Task::Receive] < 2)
        return;
    if (state_.InHand && ++state_.IdleChecks >= IdleChecksLimit) {
        state_.IdleChecks = 0;
        if (!host_.FindHall()) {
            host_.EndProgram();
            return;
        }
        host_.ReturnToHall();
    }
    Frame frame;
    if (connection_.TakeReceivedFrame(frame)) {
        host_.DispatchFrame(frame);
        if (state_.InHand)
            state_.IdleChecks = 0;
    }
    const bool backlog = connection_.rings.UnreadBytes() >= static_cast<std::int32_t>(FrameSize);
    state_.TaskTicks[Task::Receive] = backlog ? 1 : 0;
}

void Pump::ConnectWaitTask() {
    if (!state_.TaskOn[Task::ConnectWait] || state_.TaskTicks[Task::ConnectWait] < 4)
        return;
    host_.PostToHall(HallMessage::Connecting);
    if (connection_.Winsock1.State() == SocketState::Connected) {
        state_.AwaitingLogin = true;
        host_.PostToHall(HallMessage::Connected);
        connection_.SendDirect(state_.LoginFrame);
        state_.TaskOn[Task::ConnectionWatch] = true;
        state_.TaskTicks[Task::ConnectionWatch] = 0;
        state_.TaskOn[Task::ConnectWait] = false;
    }
    state_.TaskTicks[Task::ConnectWait] = 0;
}

void Pump::ChatBlinkTask() {
    if (!state_.TaskOn[Task::ChatBlink] || state_.TaskTicks[Task::ChatBlink] < 8)
        return;
    if (state_.BlinkCount < 1) {
        host_.SetChatButtonPicture(ChatButtonRest);
        state_.TaskOn[Task::ChatBlink] = false;
    } else {
        host_.SetChatButtonPicture(state_.BlinkCount % 2 ? ChatButtonRest : ChatButtonBlink);
        --state_.BlinkCount;
    }
    state_.TaskTicks[Task::ChatBlink] = 0;
}

void Pump::PlayCountdownTask() {
    if (!state_.LoginOk || !state_.TaskOn[Task::PlayCountdown])
        return;
    const double now = clock_.Now();
    if (now - state_.TurnMark < 1)
        return;
    state_.TurnMark = now;
    if (state_.Countdown > 0) {
        --state_.Countdown;
        const bool warning = state_.Countdown < WarningBelow;
        if (warning && state_.VoiceOn)
            host_.PlayCountdownWarning();
        host_.ShowCountdown(state_.Countdown, warning);
        return;
    }
    PlayCountdownExpired();
}

void Pump::PlayCountdownExpired() {
    host_.EnableMainForm();
    if (connection_.Winsock1.State() == SocketState::Connected) {
        state_.MyPlayTurn = false;
        host_.HidePlayControls();
        if (state_.PlayClock)
            PlayForTimedOutTurn();
    }
    host_.HideClock();
    state_.Countdown = state_.TurnTime;
    state_.TaskOn[Task::PlayCountdown] = false;
}

void Pump::PlayForTimedOutTurn() {
    if (++state_.TimeoutCount == 2) {
        state_.AutoPlay = true;
        state_.TurnTime = 0;
        state_.HiddenAway = true;
        host_.HideAway();
    }
    const std::uint8_t seat = state_.Player[0].Seat;
    if (state_.LastPlayKind != 0) {
        host_.LowerRaisedCards();
        host_.MarkLocalPass();
        connection_.SendCommand(BuildPassFrame(seat));
        return;
    }
    // A lead cannot be passed: the last card of the hand goes out as a single.
    PlayerSeat &local = state_.Player[0];
    const int count = std::clamp<int>(local.CardCount, 0, HandRoom);
    if (count == 0)
        return;
    const std::uint32_t code = local.Cards[static_cast<std::size_t>(count - 1)].Code;
    const std::uint8_t cardId[] = {static_cast<std::uint8_t>(code >> 24)};
    const bool wild = ((code >> 16) & 0x0F) == 1;
    std::uint32_t block[1] = {0};
    if (wild)
        block[0] = WildBlock(code, HandWildRank(state_));
    const Frame frame = BuildPlayFrame({.seat = seat,
                                        .kind = 1,
                                        .cardIds = cardId,
                                        .wildBlocks = std::span(block, wild ? 1 : 0)});
    host_.ShowAutoPlayedCard(count - 1);
    local.CardCount = static_cast<std::int16_t>(count - 1);
    connection_.SendCommand(frame);
}

void Pump::BidCountdownTask() {
    if (!state_.LoginOk || !state_.TaskOn[Task::BidCountdown])
        return;
    const double now = clock_.Now();
    if (now - state_.StartMark < 1)
        return;
    state_.StartMark = now;
    if (state_.Countdown > 0) {
        --state_.Countdown;
        host_.ShowCountdown(state_.Countdown, state_.Countdown < WarningBelow);
        return;
    }
    host_.HideClock();
    const std::uint8_t seat = state_.Player[0].Seat;
    if (state_.MyBidTurn) {
        state_.MyBidTurn = false;
        connection_.SendCommand(BuildBidFrame(seat, 0));
        host_.HideBidButtons();
    } else {
        if (!state_.HandPrepared) {
            host_.LatchStartButton();
            state_.ButtonLatch[2] = true;
            host_.PrepareNewHand();
            state_.HandPrepared = true;
        }
        connection_.SendCommand(BuildReadyFrame(seat));
    }
    state_.TaskOn[Task::BidCountdown] = false;
}

void Pump::ConnectionWatchTask() {
    if (!state_.TaskOn[Task::ConnectionWatch] || state_.TaskTicks[Task::ConnectionWatch] < 1)
        return;
    if (connection_.Winsock1.State() != SocketState::Connected) {
        if (!host_.FindHall()) {
            host_.EndProgram();
            return;
        }
        if (!state_.InHand) {
            host_.ReturnToHall();
        } else if (state_.LoginOk) {
            state_.LoginOk = false;
            state_.TaskOn[Task::ConnectionWatch] = false;
            host_.LoadReconnectForm();
        }
    }
    state_.TaskTicks[Task::ConnectionWatch] = 0;
}

void Pump::WordTimeoutTask() {
    if (!state_.TaskOn[Task::WordTimeout] || state_.TaskTicks[Task::WordTimeout] < 40)
        return;
    if (state_.WordView == 1 || state_.WordView == 2)
        host_.HideWordPicture(state_.WordView);
    state_.TaskTicks[Task::WordTimeout] = 0;
}

void Pump::RewindIdleTasks() {
    for (std::size_t k = 0; k < TaskSlots; ++k) {
        const std::int32_t period = TaskPeriod[k];
        if (period > 0 && !state_.TaskOn[k] && state_.TaskTicks[k] >= period)
            state_.TaskTicks[k] = 0;
    }
}

} // namespace drovash
