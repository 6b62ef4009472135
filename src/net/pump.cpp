/*
 * Drives the table from one timer tick: each tick advances the tick counters in the table state,
 * runs the registered slots in TickOrder, then rewinds the counters of disarmed tasks. The four
 * transport duties are registered here and the table fills the other slots through AddTask. A
 * periodic slot runs only when TaskOn arms it and its TaskTicks reached the period, and each task
 * zeroes its own ticks, so those state arrays are the schedule the pump and the table share.
 */
#include "net/pump.h"

#include "net/connection.h"
#include "net/hall.h"
#include "protocol/hall_messages.h"
#include "state/table_state.h"

namespace drovash {
namespace {

constexpr int PumpIntervalMs = 50;
constexpr std::int32_t IdleChecksLimit = 5000;

// A periodic slot is gated by TaskOn and TaskTicks, so a slot outside those arrays can only run
// with period 0.
bool IsStateSlot(int slot) {
    return slot >= 0 && slot < TaskSlots;
}

} // namespace

Pump::Pump(TableState &state, Connection &connection, Hall &hall, bool manualTimer)
    : TimerBong(PumpIntervalMs, manualTimer), state_(state), connection_(connection), hall_(hall) {
    AddTask(Task::Send, TaskPeriod::Send, [this] { SendTask(); });
    AddTask(Task::Receive, TaskPeriod::Receive, [this] { ReceiveTask(); });
    AddTask(Task::ConnectWait, TaskPeriod::ConnectWait, [this] { ConnectWaitTask(); });
    AddTask(Task::ConnectionWatch, TaskPeriod::ConnectionWatch, [this] { ConnectionWatchTask(); });
}

// An out-of-range slot is ignored; a second task in the same slot replaces the first.
void Pump::AddTask(int slot, int periodTicks, std::function<void()> work) {
    if (slot < 0 || slot >= Task::Steps)
        return;
    slots_[static_cast<std::size_t>(slot)] = Slot{periodTicks, std::move(work)};
}

void Pump::Start() {
    stopped_ = false;
    TimerBong.Start();
}

void Pump::Stop() {
    stopped_ = true;
    TimerBong.Stop();
}

void Pump::Hold(bool hold) {
    held_ = hold;
    // Frames arriving meanwhile wait in the socket rather than pile up in the
    // receive ring, which a long hold could otherwise overflow.
    connection_.Winsock1.HoldReading(hold);
    if (!hold && !stopped_ && !TimerBong.IsActive())
        TimerBong.Start();
}

void Pump::Tick() {
    CountTicks();
    for (int step : TickOrder) {
        const Slot &slot = slots_[static_cast<std::size_t>(step)];
        if (!slot.work)
            continue;
        if (slot.period != TaskPeriod::EveryTick) {
            const auto k = static_cast<std::size_t>(step);
            if (!IsStateSlot(step) || !state_.TaskOn[k] || state_.TaskTicks[k] < slot.period)
                continue;
        }
        slot.work();
    }
    RewindIdleTasks();
}

void Pump::CountTicks() {
    // WordTimeout counts too; ResultPicture has no counter here.
    for (int k = 0; k <= Task::BidCountdown; ++k)
        ++state_.TaskTicks[static_cast<std::size_t>(k)];
    ++state_.WinTicks;
    ++state_.TaskTicks[Task::WordTimeout];
}

void Pump::SendTask() {
    // Once the queue yields no frame the slot stays off until TaskOn[Send] is set again.
    if (!connection_.SendQueuedFrame())
        state_.TaskOn[Task::Send] = false;
    state_.TaskTicks[Task::Send] = 0;
}

void Pump::ReceiveTask() {
    // Counts runs in a hand without a frame; at period 2 and 50 ms per tick, 5000 runs is roughly
    // 500 s of silence before the hall is looked up.
    if (state_.InHand && ++state_.IdleChecks >= IdleChecksLimit) {
        state_.IdleChecks = 0;
        if (!hall_.FindHall()) {
            EndProgram();
            return;
        }
        ReturnToHall();
    }
    Frame frame;
    if (connection_.TakeReceivedFrame(frame)) {
        DispatchFrame(frame);
        if (state_.InHand)
            state_.IdleChecks = 0;
    }
    const bool backlog = connection_.rings.UnreadBytes() >= static_cast<std::int32_t>(FrameSize);
    // With a whole frame still unread, ticks go to 1, so the next CountTicks brings them to 2 and
    // the task runs on the very next tick instead of the one after.
    state_.TaskTicks[Task::Receive] = backlog ? 1 : 0;
}

void Pump::ConnectWaitTask() {
    hall_.PostToHall(HallMessage::Connecting);
    if (connection_.Winsock1.State() == SocketState::Connected) {
        state_.AwaitingLogin = true;
        hall_.PostToHall(HallMessage::Connected);
        connection_.SendDirect(state_.LoginFrame);
        state_.TaskOn[Task::ConnectionWatch] = true;
        state_.TaskTicks[Task::ConnectionWatch] = 0;
        state_.TaskOn[Task::ConnectWait] = false;
    }
    state_.TaskTicks[Task::ConnectWait] = 0;
}

void Pump::ConnectionWatchTask() {
    // Frames the server sent before it closed (the table-closed notice, for
    // one) are handled before the drop is: giving up first would lose them.
    const bool framesWaiting =
        connection_.rings.UnreadBytes() >= static_cast<std::int32_t>(FrameSize);
    if (connection_.Winsock1.State() != SocketState::Connected && !framesWaiting) {
        if (!hall_.FindHall()) {
            EndProgram();
            return;
        }
        // In a hand with a confirmed login, clearing LoginOk and disarming the watch loads the
        // reconnect form only once; in a hand without LoginOk nothing happens and the check
        // repeats next tick.
        if (!state_.InHand) {
            ReturnToHall();
        } else if (state_.LoginOk) {
            state_.LoginOk = false;
            state_.TaskOn[Task::ConnectionWatch] = false;
            LoadReconnectForm();
        }
    }
    state_.TaskTicks[Task::ConnectionWatch] = 0;
}

void Pump::RewindIdleTasks() {
    for (int k = 0; k < TaskSlots; ++k) {
        const int period = slots_[static_cast<std::size_t>(k)].period;
        const auto at = static_cast<std::size_t>(k);
        // A disarmed task's counter would otherwise grow every tick; it wraps to 0 each time it
        // reaches its period.
        if (period != TaskPeriod::EveryTick && !state_.TaskOn[at] && state_.TaskTicks[at] >= period)
            state_.TaskTicks[at] = 0;
    }
}

} // namespace drovash
