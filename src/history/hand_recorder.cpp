#include "history/hand_recorder.h"

#include "protocol/inbound_commands.h"
#include "protocol/outbound_frames.h"
#include "protocol/seat_info_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace drovash {
namespace {

Frame WithoutSessionTag(Frame frame) {
    frame[FrameAt::SessionTag] = 0;
    frame[FrameAt::SessionTag + 1] = 0;
    return frame;
}

} // namespace

bool KeepsSentFrame(const Frame &frame) {
    switch (CommandOf(frame)) {
    case Command::Bid:
    case Command::Play:
    case Command::Ready:
    case Command::Chat:
        return true;
    default:
        return false;
    }
}

void HandRecorder::Add(const Frame &frame, FrameWay way, double now) {
    const double ms = std::clamp((now - dealAt_) * 1000.0, 0.0,
                                 static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    // The clock is monotonic, but a hand's times must never run backwards
    // even when two frames share a tick.
    auto at = static_cast<std::int32_t>(std::llround(ms));
    if (!entries_.empty())
        at = std::max(at, entries_.back().ms);
    entries_.push_back({at, way, WithoutSessionTag(frame)});
}

void HandRecorder::Received(const Frame &frame, double now, std::int64_t wallMs) {
    switch (CommandOf(frame)) {
    case Inbound::LoginReply:
        loginReply_ = WithoutSessionTag(frame);
        return;
    case Inbound::SeatInfo:
        // Every profile is addressed to our seat; its own seat is in its spare field.
        seats_[frame[SeatInfoAt::Spare5] & 0x0F] = WithoutSessionTag(frame);
        break;
    case Inbound::Deal: {
        // A deal again over an open hand (every seat passed) starts the hand anew.
        inHand_ = true;
        dealAt_ = now;
        dealWallMs_ = wallMs;
        entries_.clear();
        if (loginReply_)
            entries_.push_back({0, FrameWay::Received, *loginReply_});
        for (const auto &[seat, profile] : seats_)
            entries_.push_back({0, FrameWay::Received, profile});
        break;
    }
    default:
        break;
    }
    if (inHand_)
        Add(frame, FrameWay::Received, now);
}

void HandRecorder::Restate(const std::function<void(Frame &)> &restate) {
    for (auto &[seat, profile] : seats_)
        restate(profile);
}

void HandRecorder::Sent(const Frame &frame, double now) {
    if (inHand_ && KeepsSentFrame(frame))
        Add(frame, FrameWay::Sent, now);
}

std::optional<HandFile> HandRecorder::Finish(HandHeader header) {
    if (!inHand_)
        return std::nullopt;
    inHand_ = false;
    header.startedMs = dealWallMs_;
    HandFile hand{std::move(header), std::move(entries_)};
    entries_.clear();
    return hand;
}

} // namespace drovash
