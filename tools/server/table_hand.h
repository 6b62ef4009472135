#pragma once
// One hand at the table: the deal, the bidding, the plays and the outcome. It
// knows nothing of connections or time; it tells the seats what happens
// through HandEvents and the engine decides who acts when.

#include "rules/beating.h"
#include "server/deck.h"
#include "server/play_decoding.h"
#include "server/settlement.h"

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace drovash::server {

class HandEvents {
public:
    virtual ~HandEvents() = default;
    virtual void ToSeat(int seat, const Frame &frame) = 0;
    virtual void Note(const std::string &line) = 0;
    void ToAll(const Frame &frame) {
        for (int seat = 0; seat < kSeats; ++seat)
            ToSeat(seat, frame);
    }
};

// Turns go from seat index i to (i + 2) mod 3: the player on the right of the
// one who acted, as the client expects them.
constexpr int NextSeat(int seat) {
    return (seat + 2) % kSeats;
}

struct FinishedHand {
    HandOutcome outcome;
    std::array<SeatSettlement, kSeats> settlements{};
    std::array<std::vector<CardCode>, kSeats> remaining;
    int emptied = -1;
};

class TableHand {
public:
    enum class Phase { Bidding, Playing, Over };

    TableHand(HandEvents &events, std::mt19937_64 &rng, std::uint32_t roomBase,
              std::array<std::int64_t, kSeats> coins);

    // Every seat passing then names the first bidder landlord at the lowest
    // bid instead of dealing again.
    void FirstBidderTakesAllPass() { firstBidderTakesAllPass_ = true; }

    // Deals and names the first bidder.
    void Start(int firstBidder);

    Phase CurrentPhase() const { return phase_; }
    int Actor() const { return actor_; }
    int HighestBid() const { return highestBid_; }
    int Landlord() const { return landlord_; }
    const TablePlay &Table() const { return table_; }
    int TableOwner() const { return tableOwner_; }
    const std::vector<CardCode> &HandOf(int seat) const {
        return hands_[static_cast<std::size_t>(seat)];
    }
    const std::optional<FinishedHand> &Finished() const { return finished_; }
    int Deals() const { return deals_; }

    // Each returns false, changing nothing, when `seat` is not the one to act.
    bool Bid(int seat, int bid, std::uint8_t voiceTake);
    bool Play(int seat, const ResolvedPlay &play);
    // A pass, or what an illegal play or a pass on a lead counts as.
    bool Pass(int seat);

    // The frame that gives a returning player the turn it holds, if it holds one.
    std::optional<Frame> TurnReminder(int seat) const;

private:
    void Deal();
    void NameLandlord(int seat, std::uint8_t voiceTake);
    void Finish(int emptiedSeat);

    HandEvents &events_;
    std::mt19937_64 &rng_;
    std::uint32_t roomBase_;
    std::array<std::int64_t, kSeats> coins_;
    Phase phase_ = Phase::Bidding;
    std::array<std::vector<CardCode>, kSeats> hands_;
    std::array<CardCode, kBottomCards> bottom_{};
    int deals_ = 0;
    int firstBidder_ = 0;
    int actor_ = 0;
    int bidsMade_ = 0;
    int highestBid_ = 0;
    int highestBidder_ = -1;
    int landlord_ = -1;
    TablePlay table_;
    int tableOwner_ = -1;
    int passesInRow_ = 0;
    int bombs_ = 0;
    std::optional<FinishedHand> finished_;
    bool firstBidderTakesAllPass_ = false;
};

// The settlement frame as `receiver` sees it: its two opponents' cards.
SettlementNotice NoticeFor(int receiver, const FinishedHand &hand, std::uint32_t roomBase,
                           bool coins, const std::array<std::uint8_t, kSeats> &levels);

// One readable line: who was landlord, who won, and each seat's score, coin
// change and tax.
std::string DescribeSettlement(int handNumber, const FinishedHand &hand,
                               const std::array<std::string, kSeats> &accounts, bool coins);

} // namespace drovash::server
