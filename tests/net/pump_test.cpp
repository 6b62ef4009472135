#include "pump_fixture.h"

#include "protocol/outbound_frames.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

// Ticks until a dispatch happens; returns the tick count, or -1.
int TicksUntilDispatch(PumpFixture &f, std::size_t count, int limit = 20) {
    for (int tick = 1; tick <= limit; ++tick) {
        f.pump.Tick();
        if (f.host.dispatched.size() >= count)
            return tick;
    }
    return -1;
}

TEST(PumpReceive, A271ByteArrivalWaitsForTheLastByte) {
    PumpFixture f;
    const QByteArray frame = Bytes(NumberedFrame(20, 9));
    f.socket.Deliver(frame.first(271));
    f.Ticks(5);
    EXPECT_TRUE(f.host.dispatched.empty());
    f.socket.Deliver(frame.last(1));
    EXPECT_EQ(TicksUntilDispatch(f, 1), 2);
    EXPECT_EQ(f.host.dispatched[0][100], 9);
}

TEST(PumpReceive, TwoFramesInOneArrivalGoOutOnSuccessiveTicks) {
    PumpFixture f;
    f.socket.Deliver(Bytes(NumberedFrame(20, 1)) + Bytes(NumberedFrame(21, 2)));
    EXPECT_EQ(TicksUntilDispatch(f, 1), 2);
    EXPECT_EQ(TicksUntilDispatch(f, 2), 1);
    EXPECT_EQ(f.host.dispatched[0][100], 1);
    EXPECT_EQ(f.host.dispatched[1][100], 2);
}

TEST(PumpReceive, ArrivalsEveryTickHoldDispatchUntilTheyPause) {
    PumpFixture f;
    for (std::uint8_t i = 0; i < 6; ++i) {
        f.socket.Deliver(Bytes(NumberedFrame(20, i)));
        f.pump.Tick();
    }
    EXPECT_TRUE(f.host.dispatched.empty());
    EXPECT_EQ(TicksUntilDispatch(f, 1), 1) << "the second tick after the last arrival";
    for (std::size_t n = 2; n <= 6; ++n)
        EXPECT_EQ(TicksUntilDispatch(f, n), 1);
    for (std::uint8_t i = 0; i < 6; ++i)
        EXPECT_EQ(f.host.dispatched[i][100], i);
}

TEST(PumpReceive, A128thUnreadFrameFillsTheRing) {
    PumpFixture f;
    int full = 0;
    f.connection.RingFull = [&] { ++full; };
    QByteArray all;
    for (int i = 0; i < 127; ++i)
        all += Bytes(NumberedFrame(20, 0));
    f.socket.Deliver(all);
    EXPECT_EQ(full, 0);
    f.socket.Deliver(Bytes(NumberedFrame(20, 0)).first(271));
    EXPECT_EQ(full, 0);
    f.socket.Deliver(Bytes(NumberedFrame(20, 0)).last(1));
    EXPECT_EQ(full, 1);
}

TEST(PumpReceive, BytesDuringTheProxyHandshakeSkipTheRing) {
    PumpFixture f;
    QByteArray proxied;
    f.connection.ProxyBytes = [&](QByteArrayView bytes) { proxied += bytes.toByteArray(); };
    f.state.GameStream = false;
    f.socket.Deliver(QByteArrayView("\x05\x00", 2));
    EXPECT_EQ(proxied, QByteArray("\x05\x00", 2));
    EXPECT_EQ(f.connection.rings.UnreadBytes(), 0);
    EXPECT_FALSE(f.state.TaskOn[1]);
}

TEST(PumpIdleWatch, GivesUpTheTableAfter5000QuietRunsInAHand) {
    PumpFixture f;
    f.state.TaskOn[1] = true;
    f.state.InHand = true;
    f.Ticks(2 * 4999);
    EXPECT_TRUE(f.host.events.empty());
    f.Ticks(2);
    ASSERT_EQ(f.host.events, std::vector<std::string>{"ReturnToHall"});
    EXPECT_EQ(f.state.IdleChecks, 0);
}

TEST(PumpConnect, PostsConnectingUntilConnectedThenLogsIn) {
    PumpFixture f;
    f.state.LoginFrame = *BuildLoginFrame("u", "t");
    f.state.TaskOn[2] = true;
    f.Ticks(8);
    EXPECT_EQ(f.host.hallPosts, (std::vector<std::uint32_t>{0x16, 0x16}));
    f.socket.state = SocketState::Connected;
    f.Ticks(4);
    EXPECT_EQ(f.host.hallPosts, (std::vector<std::uint32_t>{0x16, 0x16, 0x16, 0x303}));
    ASSERT_EQ(f.SentFrames().size(), 1u);
    EXPECT_EQ(f.SentFrames()[0], f.state.LoginFrame);
    EXPECT_TRUE(f.state.AwaitingLogin);
    EXPECT_FALSE(f.state.TaskOn[2]);
    EXPECT_TRUE(f.state.TaskOn[5]);
}

struct DropCase {
    const char *name;
    bool inHand;
    bool loginOk;
    bool hallPresent;
    std::vector<std::string> events;
    bool watchStaysOn;
};

void PrintTo(const DropCase &c, std::ostream *os) { *os << c.name; }

class PumpConnectionWatch : public testing::TestWithParam<DropCase> {};

TEST_P(PumpConnectionWatch, ReactsToADrop) {
    const DropCase &c = GetParam();
    PumpFixture f;
    f.state.TaskOn[5] = true;
    f.state.InHand = c.inHand;
    f.state.LoginOk = c.loginOk;
    f.host.hallPresent = c.hallPresent;
    f.pump.Tick();
    EXPECT_EQ(f.host.events, c.events);
    EXPECT_EQ(f.state.TaskOn[5], c.watchStaysOn);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, PumpConnectionWatch,
    testing::Values(DropCase{"OutsideAHand", false, true, true, {"ReturnToHall"}, true},
                    DropCase{"InAHand", true, true, true, {"LoadReconnectForm"}, false},
                    DropCase{"InAHandBeforeTheLoginReply", true, false, true, {}, true},
                    DropCase{"HallGone", false, true, false, {"EndProgram"}, true}),
    [](const auto &param) { return std::string(param.param.name); });

struct CountdownFixture : PumpFixture {
    CountdownFixture() {
        socket.state = SocketState::Connected;
        state.LoginOk = true;
        state.Player[0].Seat = 2;
    }
    void ArmPlayTurn(std::int16_t seconds) {
        clock.Advance(5); // idle for a while
        state.Countdown = seconds;
        state.TaskOn[6] = true;
        state.PlayClock = true;
        state.MyPlayTurn = true;
    }
    // Steps the clock second by second until the countdown disarms.
    int SecondsUntilExpiry() {
        for (int s = 0; s < 100; ++s) {
            pump.Tick();
            if (!state.TaskOn[6])
                return s;
            clock.Advance(1);
        }
        return -1;
    }
};

TEST(PumpCountdown, StepsOncePerSecondAndExpiresAfterTheLastStep) {
    CountdownFixture f;
    f.ArmPlayTurn(20);
    f.pump.Tick();
    EXPECT_EQ(f.host.countdownShown, std::vector<int>{19}) << "steps at once after idling";
    f.clock.Advance(0.5);
    f.Ticks(5);
    EXPECT_EQ(f.host.countdownShown.size(), 1u) << "no step before a second has passed";
    f.clock.Advance(0.5);
    EXPECT_EQ(f.SecondsUntilExpiry(), 19);
    EXPECT_EQ(f.host.countdownShown.back(), 0);
    EXPECT_EQ(f.state.Countdown, f.state.TurnTime);
    EXPECT_FALSE(f.state.MyPlayTurn);
}

TEST(PumpCountdown, WarnsInTheLastFiveSeconds) {
    CountdownFixture f;
    f.ArmPlayTurn(8);
    f.SecondsUntilExpiry();
    const auto warnings = std::count(f.host.events.begin(), f.host.events.end(), "warning");
    EXPECT_EQ(warnings, 6) << "5, 4, 3, 2, 1 and 0";
}

TEST(PumpCountdown, ExpiryOverATablePlayPasses) {
    CountdownFixture f;
    f.state.LastPlayKind = 2;
    f.ArmPlayTurn(0);
    f.pump.Tick();
    f.Ticks(2);
    ASSERT_EQ(f.SentFrames().size(), 1u);
    EXPECT_EQ(f.SentFrames()[0], BuildPassFrame(2));
    EXPECT_EQ(f.host.events, std::vector<std::string>{"MarkLocalPass"});
}

TEST(PumpCountdown, ExpiryOnALeadPlaysTheLastCardAsASingle) {
    CountdownFixture f;
    f.state.Player[0].CardCount = 2;
    f.state.Player[0].Cards[1].Code = 0x2A000504u; // a 5 of suit 4, card id 0x2A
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
    EXPECT_EQ(f.host.events, std::vector<std::string>{"played 1"});
}

TEST(PumpCountdown, AWildLastCardActsAsTheWildRank) {
    CountdownFixture f;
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

TEST(PumpCountdown, NothingIsSentWithoutPlayClockOrConnection) {
    CountdownFixture f;
    f.state.LastPlayKind = 1;
    f.ArmPlayTurn(0);
    f.state.PlayClock = false;
    f.Ticks(3);
    f.ArmPlayTurn(0);
    f.socket.state = SocketState::Closed;
    f.Ticks(3);
    EXPECT_TRUE(f.SentFrames().empty());
    EXPECT_EQ(f.state.TimeoutCount, 0);
}

TEST(PumpCountdown, TheSecondTimedOutTurnSwitchesToAutomaticPlay) {
    CountdownFixture f;
    f.state.LastPlayKind = 1;
    f.ArmPlayTurn(0);
    f.Ticks(2);
    EXPECT_FALSE(f.state.AutoPlay);
    EXPECT_EQ(std::count(f.host.events.begin(), f.host.events.end(), "HideAway"), 0);
    f.ArmPlayTurn(0);
    f.Ticks(2);
    EXPECT_TRUE(f.state.AutoPlay);
    EXPECT_TRUE(f.state.HiddenAway);
    EXPECT_EQ(f.state.TurnTime, 0);
    EXPECT_EQ(std::count(f.host.events.begin(), f.host.events.end(), "HideAway"), 1);
}

TEST(PumpBidCountdown, ExpiryBidsZeroOnTheLocalBidTurn) {
    CountdownFixture f;
    f.clock.Advance(5);
    f.state.MyBidTurn = true;
    f.state.Countdown = 0;
    f.state.TaskOn[7] = true;
    f.Ticks(3);
    ASSERT_EQ(f.SentFrames().size(), 1u);
    EXPECT_EQ(f.SentFrames()[0], BuildBidFrame(2, 0));
    EXPECT_FALSE(f.state.MyBidTurn);
    EXPECT_EQ(f.host.events, std::vector<std::string>{"HideBidButtons"});
}

TEST(PumpBidCountdown, TheStartCountdownPreparesTheTableOnceAndReadies) {
    CountdownFixture f;
    for (int round = 0; round < 2; ++round) {
        f.clock.Advance(5);
        f.state.Countdown = 0;
        f.state.TaskOn[7] = true;
        f.Ticks(3);
    }
    ASSERT_EQ(f.SentFrames().size(), 2u);
    EXPECT_EQ(f.SentFrames()[1], BuildReadyFrame(2));
    EXPECT_EQ(std::count(f.host.events.begin(), f.host.events.end(), "PrepareNewHand"), 1);
    EXPECT_TRUE(f.state.HandPrepared);
    EXPECT_TRUE(f.state.ButtonLatch[2]);
}

TEST(PumpChatBlink, ChangesEightTimesAndRests) {
    PumpFixture f;
    f.state.BlinkCount = 8;
    f.state.TaskOn[3] = true;
    f.Ticks(8 * 10);
    const std::vector<std::string> expected = {"chat 3", "chat 2", "chat 3", "chat 2", "chat 3",
                                               "chat 2", "chat 3", "chat 2", "chat 2"};
    EXPECT_EQ(f.host.events, expected);
    EXPECT_FALSE(f.state.TaskOn[3]);
}

} // namespace
} // namespace drovash
