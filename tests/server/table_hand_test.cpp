/*
 * Drives TableHand directly, with no sockets. A Recorder stands in for the table, keeping every
 * frame sent to each seat and every note, and a seeded mt19937_64 supplies the randomness. Tests
 * call Start, Bid, Pass and Play in turn order. They then check the actor, the phase, the landlord
 * and the frames each seat last received. MakeSeatOneLandlord and LowestSingle set up the position
 * from which the play tests begin.
 */
#include "server/table_hand.h"

#include <gtest/gtest.h>

namespace drovash::server {
namespace {

// Keeps what every seat was sent.
class Recorder : public HandEvents {
public:
    // Frames are filed per seat in arrival order, so Last gives the most recent one.
    void ToSeat(int seat, const Frame &frame) override {
        frames[static_cast<std::size_t>(seat)].push_back(frame);
    }
    void Note(const std::string &line) override { notes.push_back(line); }

    // Counts frames to the seat whose command matches. A negative subCode, the default, matches
    // any sub-code; otherwise the frame's SubCode byte must equal it. For example, Count(0,
    // Bidding, Landlord) counts only landlord announcements.
    int Count(int seat, std::uint8_t command, int subCode = -1) const {
        int n = 0;
        for (const Frame &f : frames[static_cast<std::size_t>(seat)])
            n += CommandOf(f) == command && (subCode < 0 || f[FrameAt::SubCode] == subCode) ? 1 : 0;
        return n;
    }
    // Precondition: the seat has been sent at least one frame, since back() on an empty vector is
    // undefined.
    const Frame &Last(int seat) const { return frames[static_cast<std::size_t>(seat)].back(); }

    std::array<std::vector<Frame>, kSeats> frames;
    std::vector<std::string> notes;
};

class TableHandTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so events and rng exist before hand is given
    // references to them.
    TableHandTest() : hand(events, rng, 100, {1000, 1000, 1000}) {}

    // Bidding from seat 1: 1 bids 10, 0 passes, 2 passes; seat 1 is landlord.
    void MakeSeatOneLandlord() {
        // Turns run from seat s to (s+2) mod 3, so from seat 1 the bidding goes to 0 and then to
        // 2.
        hand.Start(1);
        ASSERT_TRUE(hand.Bid(1, 10, 0));
        ASSERT_TRUE(hand.Bid(0, 0, 0));
        ASSERT_TRUE(hand.Bid(2, 0, 0));
        ASSERT_EQ(hand.Landlord(), 1);
    }

    // Keeps the non-wild card with the lowest Rank, comparing against ranks[0] of the play chosen
    // so far, and resolves it as a one-card play against the current table. The final dereference
    // assumes the seat holds at least one non-wild card.
    ResolvedPlay LowestSingle(int seat) {
        const auto &cards = hand.HandOf(seat);
        std::optional<ResolvedPlay> play;
        for (CardCode c : cards)
            if (!IsWild(c) && (!play || Rank(c) < play->ranks[0]))
                play = ResolvePlay(std::span(&c, 1), hand.Table());
        return *play;
    }

    Recorder events;
    std::mt19937_64 rng{3};
    TableHand hand;
};

TEST_F(TableHandTest, BiddingGoesRightAndEndsWithTheLandlordAndTheBottomCards) {
    hand.Start(0);
    EXPECT_EQ(events.Count(2, ServerCommand::Deal), 1);
    EXPECT_EQ(events.Last(2)[FrameAt::Seat], 1); // seat 0 is named to bid
    EXPECT_FALSE(hand.Bid(1, 10, 0)) << "not seat 1's turn";
    // The frame seat 1 receives carries the amount 10 in Value and the third argument, 2, at byte
    // 117.
    ASSERT_TRUE(hand.Bid(0, 10, 2));
    EXPECT_EQ(hand.Actor(), 2); // seat 0's right-hand neighbour
    EXPECT_EQ(events.Last(1)[FrameAt::Value], 10);
    EXPECT_EQ(events.Last(1)[117], 2);
    ASSERT_TRUE(hand.Bid(2, 10, 0)); // not above 10: counts as no bid
    EXPECT_EQ(events.Last(1)[FrameAt::Value], 0);
    // Bidding 20 ends it with seat 1 as landlord, who holds its 16 dealt cards plus the bottom
    // ones, 20 in all.
    ASSERT_TRUE(hand.Bid(1, 20, 0));
    EXPECT_EQ(hand.Landlord(), 1);
    EXPECT_EQ(hand.HandOf(1).size(), 20u);
    EXPECT_EQ(events.Count(0, ServerCommand::Bidding, BiddingSubCode::Landlord), 1);
    // The landlord is then named to lead, with no play on the table.
    const Frame &opening = events.Last(0);
    // Value 2 is seat 1's seat bit (seats 0, 1 and 2 carry bits 1, 2 and 4). SubCode 1 marks a
    // lead, and byte 17 is zero with nothing to beat.
    EXPECT_EQ(CommandOf(opening), ServerCommand::Play);
    EXPECT_EQ(opening[FrameAt::Value], 2);
    EXPECT_EQ(opening[FrameAt::SubCode], 1);
    EXPECT_EQ(opening[17], 0);
}

TEST_F(TableHandTest, TopBidEndsTheBiddingAtOnceAndAllPassesDealAgain) {
    // Three passes from seat 2 cause a redeal: Deals rises to 2, each seat gets a second Deal
    // frame and bidding starts over. A bid of 30 then ends the bidding at once.
    hand.Start(2);
    ASSERT_TRUE(hand.Bid(2, 0, 0));
    ASSERT_TRUE(hand.Bid(1, 0, 0));
    ASSERT_TRUE(hand.Bid(0, 0, 0));
    EXPECT_EQ(hand.Deals(), 2);
    EXPECT_EQ(events.Count(0, ServerCommand::Deal), 2);
    EXPECT_EQ(hand.CurrentPhase(), TableHand::Phase::Bidding);
    ASSERT_TRUE(hand.Bid(2, 30, 0));
    EXPECT_EQ(hand.Landlord(), 2);
    EXPECT_EQ(hand.CurrentPhase(), TableHand::Phase::Playing);
}

TEST_F(TableHandTest, AllPassesCanGiveTheFirstBidderTheHandAtTheLowestBid) {
    // Set before Start, this makes three passes give the first bidder, seat 1, the hand at 10
    // instead of dealing again.
    hand.FirstBidderTakesAllPass();
    hand.Start(1);
    ASSERT_TRUE(hand.Bid(1, 0, 0));
    ASSERT_TRUE(hand.Bid(0, 0, 0));
    ASSERT_TRUE(hand.Bid(2, 0, 0));
    EXPECT_EQ(hand.Deals(), 1);
    EXPECT_EQ(hand.Landlord(), 1);
    EXPECT_EQ(hand.HighestBid(), 10);
    EXPECT_EQ(hand.HandOf(1).size(), 20u);
    EXPECT_EQ(hand.CurrentPhase(), TableHand::Phase::Playing);
    EXPECT_EQ(events.Count(0, ServerCommand::Bidding, BiddingSubCode::Landlord), 1);
}

TEST_F(TableHandTest, TwoPassesGiveTheLeadBackAndALeadCannotBePassedOn) {
    MakeSeatOneLandlord();
    ASSERT_TRUE(hand.Pass(1)); // a pass on the lead: the next seat leads instead
    EXPECT_EQ(hand.Actor(), 0);
    EXPECT_EQ(hand.Table().LastPlayKind, kNoPlay);
    EXPECT_EQ(events.Last(2)[FrameAt::SubCode], 1);

    // Seat 0 leads a single, so 16 cards less one leaves 15, and the turn moves to seat 2.
    ASSERT_TRUE(hand.Play(0, LowestSingle(0)));
    EXPECT_EQ(hand.Actor(), 2);
    EXPECT_EQ(hand.HandOf(0).size(), 15u);
    ASSERT_TRUE(hand.Pass(2));
    // SubCode 0 marks a turn that must follow a play rather than lead.
    EXPECT_EQ(events.Last(0)[FrameAt::SubCode], 0);
    ASSERT_TRUE(hand.Pass(1));
    EXPECT_EQ(hand.Actor(), 0) << "the lead returns to the player whose play stood";
    EXPECT_EQ(events.Last(1)[FrameAt::SubCode], 1);
    EXPECT_EQ(hand.Table().LastPlayKind, kNoPlay);
}

// Only the seat whose turn it is gets a frame back. It names seat 1 by its bit, 2, in Seat and
// Value, with byte 17 zero because the landlord leads onto an empty table.
TEST_F(TableHandTest, ReminderGivesOnlyTheActorItsTurnBack) {
    MakeSeatOneLandlord();
    EXPECT_FALSE(hand.TurnReminder(0));
    const auto reminder = hand.TurnReminder(1);
    ASSERT_TRUE(reminder);
    EXPECT_EQ((*reminder)[FrameAt::Seat], 2);
    EXPECT_EQ((*reminder)[FrameAt::Value], 2);
    EXPECT_EQ((*reminder)[17], 0);
}

} // namespace
} // namespace drovash::server
