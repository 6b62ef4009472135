#pragma once
// A game connection that plays a kept hand back: the frames that arrived are
// delivered at their recorded times (scaled by the speed) on the table's
// clock, so the table takes them as it took them live. Whatever the table
// sends goes nowhere.

#include "history/hand_file.h"
#include "net/game_socket.h"

#include <functional>
#include <vector>

namespace drovash {

class Clock;

class ReplaySocket final : public GameSocket {
public:
    ReplaySocket(std::vector<HandEntry> entries, const Clock &clock);

    int State() const override { return state_; }
    void Connect(const QString &host, std::uint16_t port) override;
    void Close() override { state_ = SocketState::Closed; }
    void SendData(std::span<const std::uint8_t> bytes) override;
    void HoldReading(bool hold) override;

    // The replay's own controls. Time runs only while playing.
    void Play();
    void Pause();
    bool Playing() const { return playing_; }
    // The next frame now; the replay pauses.
    void Step();
    void SetSpeed(double speed);
    double Speed() const { return speed_; }
    // Delivers every frame whose time has come; the owner's timer calls it.
    void Advance();

    bool AtEnd() const { return next_ >= entries_.size(); }
    std::size_t Delivered() const { return delivered_; }
    std::size_t Frames() const { return frames_; }
    double ReplayMs() const { return replayMs_; }
    qsizetype Swallowed() const { return swallowed_; }

    // After each delivery and at the end.
    std::function<void()> Moved;

private:
    void RunClock();
    void SkipSent();
    void DeliverNext();

    std::vector<HandEntry> entries_;
    const Clock &clock_;
    int state_ = SocketState::Closed;
    bool playing_ = false;
    bool held_ = false;
    double speed_ = 1.0;
    double lastNow_ = 0;
    double replayMs_ = 0;
    std::size_t next_ = 0;
    std::size_t delivered_ = 0;
    std::size_t frames_ = 0;
    qsizetype swallowed_ = 0;
};

} // namespace drovash
