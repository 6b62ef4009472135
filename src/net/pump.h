#pragma once
// The 50 ms pump. Its own duties are transport: send one queued frame,
// dispatch one received frame, wait for the connection and log in, watch the
// connection. The table adds its periodic game tasks (countdowns, the chat
// button's blink, the word pictures' timeout) into their slots; one tick runs
// every slot in the fixed order of pump_tasks.h.
// The tick is a plain call; the owner's timer calls it and tests call it by
// hand with a stepped clock.

#include "net/pump_tasks.h"
#include "net/table_timer.h"
#include "protocol/frame.h"

#include <array>
#include <functional>

namespace drovash {

class Connection;
class Hall;
struct TableState;

class Pump {
public:
    Pump(TableState &state, Connection &connection, Hall &hall, bool manualTimer);

    // Runs `work` in `slot` of every tick. A task with a period runs when
    // its slot is armed (TaskOn) and its ticks reached the period; the work
    // sets its ticks back. A task of period 0 runs every tick and checks its
    // own conditions.
    void AddTask(int slot, int periodTicks, std::function<void()> work);

    void Tick();

    // The timer that runs the ticks; stopped on entry to a tick and started
    // again after it, so a tick is never re-entered.
    TableTimer TimerBong;
    void Start();
    // The table closed: no more ticks until started again.
    void Stop();
    // While held, a tick runs no task and the socket is not read: frames
    // wait in the socket.
    void Hold(bool hold);
    bool Held() const { return held_; }
    bool Running() const { return !stopped_; }

    // What the transport duties set off above it.
    std::function<void(const Frame &)> DispatchFrame;
    std::function<void()> ReturnToHall;
    std::function<void()> EndProgram;
    std::function<void()> LoadReconnectForm;

private:
    struct Slot {
        int period = TaskPeriod::EveryTick;
        std::function<void()> work;
    };

    void CountTicks();
    void SendTask();
    void ReceiveTask();
    void ConnectWaitTask();
    void ConnectionWatchTask();
    void RewindIdleTasks();

    TableState &state_;
    Connection &connection_;
    Hall &hall_;
    std::array<Slot, Task::Steps> slots_{};
    bool held_ = false;
    bool stopped_ = true;
};

} // namespace drovash
