#pragma once
// The 50 ms pump: one tick runs the periodic tasks in their fixed order.
// The tick is a plain call; the owner's timer calls it and tests call it by
// hand with a stepped clock.

namespace drovash {

class Clock;
class Connection;
class PumpHost;
struct TableState;

class Pump {
public:
    Pump(TableState &state, Connection &connection, const Clock &clock, PumpHost &host);

    void Tick();

private:
    void CountTicks();
    void SendTask();
    void ReceiveTask();
    void ConnectWaitTask();
    void ChatBlinkTask();
    void PlayCountdownTask();
    void PlayCountdownExpired();
    void PlayForTimedOutTurn();
    void BidCountdownTask();
    void ConnectionWatchTask();
    void WordTimeoutTask();
    void RewindIdleTasks();

    TableState &state_;
    Connection &connection_;
    const Clock &clock_;
    PumpHost &host_;
};

} // namespace drovash
