// The pump's two countdowns on a laid-out table: stepping on the clock,
// playing or passing for a timed-out turn, bidding nothing and readying.

#include "actions/countdowns.h"
#include "display/picture_box.h"
#include "hand_fixture.h"
#include "protocol/outbound_frames.h"
#include "support/sent_frames.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>

namespace drovash {
namespace {

// Puts both countdown tasks on the pump, so every Tick runs them, and routes bytes arriving on the
// socket to the connection.
struct CountdownFixture : HandFixture {
    CountdownFixture() {
        AddCountdownTasks(pump, context);
        socket.DataArrival = [this](QByteArrayView bytes) { connection.DataArrival(bytes); };
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            pump.Tick();
    }
    void ArmPlayTurn(std::int16_t seconds) {
        // Five idle seconds make the first Tick step at once, which the first play test relies on.
        clock.Advance(5); // idle for a while
        state.Countdown = seconds;
        state.TaskOn[6] = true;
        state.PlayClock = true;
        state.MyPlayTurn = true;
    }
    // Steps the clock second by second until the countdown disarms.
    int SecondsUntilExpiry() {
        // Returns how many one-second advances came before the disarming tick, or -1 after 100
        // ticks. From 19, the ticks at s = 0 to 18 step down to 0 and the tick at s = 19 disarms,
        // giving 19.
        for (int s = 0; s < 100; ++s) {
            pump.Tick();
            if (!state.TaskOn[6])
                return s;
            clock.Advance(1);
        }
        return -1;
    }
    std::vector<Frame> SentFrames() const { return testing::SentFrames(socket); }
    long Count(const char *event) const {
        return std::count(roles.events.begin(), roles.events.end(), event);
    }
};

TEST(PlayCountdown, StepsOncePerSecondAndExpiresAfterTheLastStep) {
    CountdownFixture f;
    f.ArmPlayTurn(20);
    f.pump.Tick();
    EXPECT_EQ(f.form.Number->text(), u"19"_qs) << "steps at once after idling";
    f.clock.Advance(0.5);
    f.Ticks(5);
    EXPECT_EQ(f.state.Countdown, 19) << "no step before a second has passed";
    f.clock.Advance(0.5);
    EXPECT_EQ(f.SecondsUntilExpiry(), 19);
    EXPECT_EQ(f.form.Number->text(), u"0"_qs);
    EXPECT_EQ(f.state.Countdown, f.state.TurnTime);
    EXPECT_FALSE(f.state.MyPlayTurn);
}

TEST(PlayCountdown, WarnsInTheLastFiveSeconds) {
    CountdownFixture f;
    f.ArmPlayTurn(8);
    f.SecondsUntilExpiry();
    EXPECT_EQ(f.roles.sounds.count(u"tishi.wav"_qs), 6) << "5, 4, 3, 2, 1 and 0";
}

TEST(PlayCountdown, ExpiryOverATablePlayPasses) {
    CountdownFixture f;
    // A nonzero LastPlayKind means there is a play to beat, so the timed-out turn passes instead
    // of playing.
    f.state.LastPlayKind = 2;
    f.ArmPlayTurn(0);
    f.pump.Tick();
    f.Ticks(2);
    ASSERT_EQ(f.SentFrames().size(), 1u);
    EXPECT_EQ(f.SentFrames()[0], BuildPassFrame(2));
    EXPECT_FALSE(f.state.PlayOpen) << "the pass is marked";
    EXPECT_FALSE(f.form.Operation[0]->isVisible());
}

TEST(PlayCountdown, ExpiryOnALeadPlaysTheLastCardAsASingle) {
    CountdownFixture f;
    // With no play to beat, the last dealt card, id 0x2A, goes out alone: byte 17 counts one card,
    // byte 20 holds its id, and the hand drops from two cards to one.
    f.Deal({Card(9, 1, 7), Card(5, 4, 0x2A)});
    f.ArmPlayTurn(0);
    f.Ticks(3);
    ASSERT_EQ(f.SentFrames().size(), 1u);
    const Frame sent = f.SentFrames()[0];
    EXPECT_EQ(sent[15], 2);
    EXPECT_EQ(sent[16], 0);
    EXPECT_EQ(sent[17], 1);
    EXPECT_EQ(sent[18], 1);
    EXPECT_EQ(sent[20], 0x2A);
    EXPECT_EQ(f.state.Player[0].CardCount, 1);
    EXPECT_EQ(f.state.ShownPlay[0][20], 1) << "the card stands in the play row";
    EXPECT_EQ(f.state.ShownPlay[0][0], 1);
}

TEST(PlayCountdown, AWildLastCardActsAsTheWildRank) {
    CountdownFixture f;
    // The one card held is wild under WildCard, so byte 16 reads 1 and offset 40 carries a code
    // other than the one held.
    f.state.WildCard = 0x11010902; // the 9s are wild this hand
    f.state.Player[0].CardCount = 1;
    f.state.Player[0].Cards[0].Code = 0x2B010908u;
    f.ArmPlayTurn(0);
    f.Ticks(3);
    ASSERT_EQ(f.SentFrames().size(), 1u);
    const Frame sent = f.SentFrames()[0];
    EXPECT_EQ(sent[16], 1);
    EXPECT_EQ(ReadU32(sent, 40), 0x2B010998u);
}

TEST(PlayCountdown, NothingIsSentWithoutPlayClockOrConnection) {
    CountdownFixture f;
    f.state.LastPlayKind = 1;
    f.ArmPlayTurn(0);
    // Each round lifts one condition, first PlayClock and then the open socket; neither round may
    // send a frame or count a timeout.
    f.state.PlayClock = false;
    f.Ticks(3);
    f.ArmPlayTurn(0);
    f.socket.state = SocketState::Closed;
    f.Ticks(3);
    EXPECT_TRUE(f.SentFrames().empty());
    EXPECT_EQ(f.state.TimeoutCount, 0);
}

TEST(PlayCountdown, TheSecondTimedOutTurnSwitchesToAutomaticPlay) {
    CountdownFixture f;
    f.state.LastPlayKind = 1;
    f.ArmPlayTurn(0);
    f.Ticks(2);
    // One timeout leaves automatic play off; the second turns it on, hides the table and clears
    // TurnTime.
    EXPECT_FALSE(f.state.AutoPlay);
    EXPECT_EQ(f.Count("MinimizeHall"), 0);
    f.ArmPlayTurn(0);
    f.Ticks(2);
    EXPECT_TRUE(f.state.AutoPlay);
    EXPECT_TRUE(f.state.HiddenAway);
    EXPECT_EQ(f.state.TurnTime, 0);
    EXPECT_EQ(f.Count("MinimizeHall"), 1) << "the table goes out of sight";
}

TEST(BidCountdown, ExpiryBidsZeroOnTheLocalBidTurn) {
    // On the bid turn, the timed-out countdown sends the frame BuildBidFrame(2, 0) makes and takes
    // the bid buttons away, as a click does.
    CountdownFixture f;
    f.clock.Advance(5);
    f.state.MyBidTurn = true;
    f.state.Countdown = 0;
    f.state.TaskOn[7] = true;
    for (PictureBox *bid : f.form.btnJiaofen)
        bid->show();
    f.Ticks(3);
    ASSERT_EQ(f.SentFrames().size(), 1u);
    EXPECT_EQ(f.SentFrames()[0], BuildBidFrame(2, 0));
    EXPECT_FALSE(f.state.MyBidTurn);
    for (PictureBox *bid : f.form.btnJiaofen)
        EXPECT_FALSE(bid->isVisible() || bid->isEnabled());
}

TEST(BidCountdown, TheStartCountdownPreparesTheTableOnceAndReadies) {
    CountdownFixture f;
    // Without a bid turn the same task readies. Round 0 finds the hand unprepared and resets the
    // table; round 1 finds it prepared and leaves BaseScore at 30. The second of the two frames is
    // the ready frame.
    f.state.HandPrepared = false;
    for (int round = 0; round < 2; ++round) {
        f.state.BaseScore = 30; // what a reset would clear
        f.clock.Advance(5);
        f.state.Countdown = 0;
        f.state.TaskOn[7] = true;
        f.Ticks(3);
        EXPECT_EQ(f.state.BaseScore, round == 0 ? 0 : 30) << "prepared in round " << round;
    }
    ASSERT_EQ(f.SentFrames().size(), 2u);
    EXPECT_EQ(f.SentFrames()[1], BuildReadyFrame(2));
    EXPECT_TRUE(f.state.HandPrepared);
    EXPECT_TRUE(f.state.ButtonLatch[2]);
}

} // namespace
} // namespace drovash
