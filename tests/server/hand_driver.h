#pragma once
// Plays a hand for scripted players by reading the table's frames as a client
// would: it follows the deal, the bidding and every play, and answers for the
// seats it drives with the computer players' choices, built into client frames.

#include "rules/beating.h"
#include "server/scripted_player.h"
#include "server/server_frames.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace drovash::server {

struct HandRecord {
    std::array<std::vector<CardCode>, kSeats> dealt; // what each driven seat was dealt, last deal
    std::vector<CardCode> bottom;
    int landlord = -1;
    std::vector<CardCode> played;
    std::vector<Frame> refusals; // pass frames that answered an illegal play
    std::array<std::optional<Frame>, kSeats> settlement;
};

class HandDriver {
public:
    // bySeat: the scripted player at each seat, nullptr for a computer player.
    HandDriver(std::array<ScriptedPlayer *, kSeats> bySeat, int observerSeat);

    // Sends one illegal play (a card the player does not hold) on the first turn that follows a
    // play.
    bool tryIllegalPlay = false;
    // Called when a driven seat is to act; return false to leave the turn unanswered.
    std::function<bool(int seat)> beforeTurn;

    // Reads the frames that arrive after `from` (per seat, frames already held) until the
    // settlement; false on a time-out.
    bool Play(const std::array<std::size_t, kSeats> &from, HandRecord &record);

private:
    bool Handle(const Frame &frame, HandRecord &record);
    void Answer(int seat, HandRecord &record);
    void SendBid(int seat);
    void SendPlay(int seat, HandRecord &record);

    std::array<ScriptedPlayer *, kSeats> bySeat_;
    int observer_;
    std::array<std::vector<CardCode>, kSeats> hands_;
    std::array<std::size_t, kSeats> dealsSeen_{};
    TablePlay table_;
    int highestBid_ = 0;
    int turn_ = -1;
    bool answered_ = false;
    int illegalFrom_ = -1;
};

} // namespace drovash::server
