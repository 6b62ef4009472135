#pragma once
// Follows the frames of one table and cuts them into hands: the table's
// set-up (the login reply and each seat's latest profile) and everything
// from a deal to its settlement, with the player's own plays, bids and chat
// as sent. What could let someone act as the player stays out: the session
// tag is blanked in every frame and the login frames are never kept.

#include "history/hand_file.h"
#include "protocol/frame.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace drovash {

class HandRecorder {
public:
    // `now` in seconds on the table's clock; `wallMs` the time of day for
    // the hand's header.
    void Received(const Frame &frame, double now, std::int64_t wallMs);
    void Sent(const Frame &frame, double now);

    bool InHand() const { return inHand_; }
    // The kept profiles as the table holds them now, so that a later hand
    // starts from the coins and results the earlier ones left.
    void Restate(const std::function<void(Frame &profile)> &restate);
    // The hand so far under `header` (its start filled in); the recorder
    // then waits for the next deal. Empty when no hand was running.
    std::optional<HandFile> Finish(HandHeader header);

private:
    void Add(const Frame &frame, FrameWay way, double now);

    std::optional<Frame> loginReply_;
    std::map<int, Frame> seats_; // by the profile's seat
    bool inHand_ = false;
    double dealAt_ = 0;
    std::int64_t dealWallMs_ = 0;
    std::vector<HandEntry> entries_;
};

// Whether a frame the player sent may be kept: only what the player did at
// the table, never a login.
bool KeepsSentFrame(const Frame &frame);

} // namespace drovash
