#pragma once
// A kept hand played back on the real table: the table is built as for a
// game, with a socket that plays the file's frames instead of a server, no
// hall, no video and nothing sent, and the replay's bar on it. Back to the
// start builds the table afresh.

#include "history/hand_file.h"
#include "shell/table.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

namespace drovash {

class NoVideoLink;
class ScaledClock;
class ReplayBar;
class ReplaySocket;
class TableTimer;

// What is wrong with the file at `path` for a replay, or nothing; `hand`
// receives the hand when it can be replayed.
QString ReadReplayFile(const QString &path, HandFile &hand);

// The launch line the replay's table starts with: the hand's own account
// and room, and nothing that reaches a server.
QString ReplayLaunchLine(const HandHeader &header);

class ReplaySession : public QObject {
public:
    // `base` are the table's options as for a game (clock, timers, sound,
    // screen, boxes, the end); the session sets the rest.
    ReplaySession(HandFile hand, TableOptions base);
    ~ReplaySession() override;

    void Start();
    // Back to the start, once the event that asked for it is over.
    void Restart();
    void SetSpeed(double speed);

    // One run of the replay's timer.
    void Tick();
    // Every frame played and handled: the table shows the hand's end.
    bool Over();
    // Once, when the replay is over.
    std::function<void()> Finished;

    Table &table() { return *table_; }
    ReplaySocket &socket() { return *socket_; }
    ReplayBar &bar() { return *bar_; }
    TableTimer &TimerReplay() { return *timer_; }

private:
    void Build();
    void ShowBar();
    void KeepSendingControlsOff();
    void PaceTable();

    HandFile hand_;
    TableOptions base_;
    std::unique_ptr<const Clock> ownClock_;
    const Clock *clock_ = nullptr;
    std::unique_ptr<ScaledClock> tableClock_; // the table's time, at the replay's speed
    int pumpMs_ = 0;                          // the table's own timer intervals at 1x
    int flightMs_ = 0;
    QTemporaryDir noHall_; // a hall folder with no hall in it
    std::unique_ptr<NoVideoLink> video_;
    std::unique_ptr<ReplaySocket> socket_;
    std::unique_ptr<Table> table_;
    ReplayBar *bar_ = nullptr; // a child of the table window
    std::unique_ptr<TableTimer> timer_;
    bool playing_ = true;
    bool finished_ = false;
    double speed_ = 1.0;
};

} // namespace drovash
