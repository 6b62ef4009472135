#pragma once
// A named timer of the table (TimerKeepAlive, TimerReconnect, TimerCount).
// In a running client it is a QTimer; in a table whose time is stepped by
// hand it only remembers whether it runs, and the test fires it.

#include <QObject>
#include <QTimer>

#include <functional>

namespace drovash {

class TableTimer : public QObject {
    Q_OBJECT
public:
    TableTimer(int intervalMs, bool manual, QObject *parent = nullptr);

    void Start();
    void Stop();
    bool IsActive() const { return active_; }
    int Interval() const { return timer_.interval(); }
    void SetInterval(int intervalMs) { timer_.setInterval(intervalMs); }

    // One tick, as the timer would run it; nothing when the timer is stopped.
    void Fire();

    std::function<void()> Tick;

private:
    QTimer timer_;
    bool manual_ = false;
    bool active_ = false;
};

} // namespace drovash
