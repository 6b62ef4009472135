/*
 * Plays a kept hand's entries back as if they came from a server. Received frames go to
 * DataArrival once replay time reaches their time. Sent entries are skipped, and data sent to the
 * socket is only counted. Replay time advances from the Clock only while playing, scaled by speed.
 * Each call that changes this state runs the clock first, so elapsed time is credited at the old
 * setting.
 */
#include "history/replay_socket.h"

#include "state/clock.h"

#include <algorithm>
#include <utility>

namespace drovash {

ReplaySocket::ReplaySocket(std::vector<HandEntry> entries, const Clock &clock)
    : entries_(std::move(entries)), clock_(clock) {
    frames_ = static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const HandEntry &entry) { return entry.way == FrameWay::Received; }));
}

void ReplaySocket::Connect(const QString &, std::uint16_t) {
    state_ = SocketState::Connected;
    lastNow_ = clock_.Now();
    if (Connected)
        Connected();
}

void ReplaySocket::SendData(std::span<const std::uint8_t> bytes) {
    swallowed_ += static_cast<qsizetype>(bytes.size());
}

void ReplaySocket::HoldReading(bool hold) {
    held_ = hold;
    if (!hold)
        Advance();
}

void ReplaySocket::RunClock() {
    const double now = clock_.Now();
    // Half a second of clock at speed 2 adds 1000 ms of replay time.
    if (playing_)
        replayMs_ += (now - lastNow_) * 1000.0 * speed_;
    lastNow_ = now;
}

void ReplaySocket::Play() {
    RunClock();
    playing_ = true;
}

void ReplaySocket::Pause() {
    RunClock();
    playing_ = false;
}

void ReplaySocket::SetSpeed(double speed) {
    RunClock();
    // Speed is kept between one eighth and sixteen times.
    speed_ = std::clamp(speed, 0.125, 16.0);
}

void ReplaySocket::SkipSent() {
    while (next_ < entries_.size() && entries_[next_].way == FrameWay::Sent)
        ++next_;
}

void ReplaySocket::DeliverNext() {
    // Callers check AtEnd first, so next_ is in range here.
    const HandEntry &entry = entries_[next_++];
    ++delivered_;
    if (DataArrival)
        DataArrival(QByteArrayView(reinterpret_cast<const char *>(entry.frame.data()),
                                   static_cast<qsizetype>(entry.frame.size())));
}

void ReplaySocket::Step() {
    Pause();
    SkipSent();
    if (held_ || state_ != SocketState::Connected || AtEnd())
        return;
    // Replay time moves forward to the delivered frame's time, never back, so playing on
    // afterwards continues from that frame.
    replayMs_ = std::max(replayMs_, static_cast<double>(entries_[next_].ms));
    DeliverNext();
    // Skipping sent entries again leaves next_ on a received entry or at the end.
    SkipSent();
    if (Moved)
        Moved();
}

void ReplaySocket::Advance() {
    RunClock();
    if (!playing_ || state_ != SocketState::Connected)
        return;
    bool moved = false;
    // Delivers every due received entry in one call and stops while reading is held.
    // HoldReading(false) resumes through Advance.
    for (SkipSent(); !held_ && !AtEnd() && entries_[next_].ms <= replayMs_; SkipSent()) {
        DeliverNext();
        moved = true;
    }
    if (moved && Moved)
        Moved();
}

} // namespace drovash
