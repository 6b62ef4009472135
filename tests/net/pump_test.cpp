/*
 * Tests the pump's receive path, idle watch, connect step and drop handling, counting ticks
 * between an arrival and its dispatch. The rules shown are these. A frame goes out on the second
 * tick after arrivals stop, then one per tick. The receive ring is full at the 128th unread frame.
 * Proxy handshake bytes bypass the ring. A drop waits behind frames still in the ring.
 */
#include "pump_fixture.h"

#include "protocol/outbound_frames.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

// Ticks until a dispatch happens; returns the tick count, or -1.
int TicksUntilDispatch(PumpFixture &f, std::size_t count, int limit = 20) {
    // Counting starts at 1, so the return value includes the dispatching tick. For example, 2
    // means the second tick dispatched.
    for (int tick = 1; tick <= limit; ++tick) {
        f.pump.Tick();
        if (f.dispatched.size() >= count)
            return tick;
    }
    return -1;
}

TEST(PumpReceive, A271ByteArrivalWaitsForTheLastByte) {
    PumpFixture f;
    const QByteArray frame = Bytes(NumberedFrame(20, 9));
    // 271 bytes are one short of a frame, so no number of ticks dispatches them.
    f.socket.Deliver(frame.first(271));
    f.Ticks(5);
    EXPECT_TRUE(f.dispatched.empty());
    f.socket.Deliver(frame.last(1));
    EXPECT_EQ(TicksUntilDispatch(f, 1), 2);
    EXPECT_EQ(f.dispatched[0][100], 9);
}

TEST(PumpReceive, TwoFramesInOneArrivalGoOutOnSuccessiveTicks) {
    PumpFixture f;
    f.socket.Deliver(Bytes(NumberedFrame(20, 1)) + Bytes(NumberedFrame(21, 2)));
    // The first frame needs two ticks; the second follows on the very next tick.
    EXPECT_EQ(TicksUntilDispatch(f, 1), 2);
    EXPECT_EQ(TicksUntilDispatch(f, 2), 1);
    EXPECT_EQ(f.dispatched[0][100], 1);
    EXPECT_EQ(f.dispatched[1][100], 2);
}

TEST(PumpReceive, ArrivalsEveryTickHoldDispatchUntilTheyPause) {
    PumpFixture f;
    // An arrival on every tick keeps putting off the dispatch.
    for (std::uint8_t i = 0; i < 6; ++i) {
        f.socket.Deliver(Bytes(NumberedFrame(20, i)));
        f.pump.Tick();
    }
    EXPECT_TRUE(f.dispatched.empty());
    EXPECT_EQ(TicksUntilDispatch(f, 1), 1) << "the second tick after the last arrival";
    for (std::size_t n = 2; n <= 6; ++n)
        EXPECT_EQ(TicksUntilDispatch(f, n), 1);
    for (std::uint8_t i = 0; i < 6; ++i)
        EXPECT_EQ(f.dispatched[i][100], i);
}

TEST(PumpReceive, A128thUnreadFrameFillsTheRing) {
    PumpFixture f;
    int full = 0;
    f.connection.RingFull = [&] { ++full; };
    QByteArray all;
    // 127 whole frames and then 271 more bytes fit. The byte that completes the 128th frame is the
    // one that fills the ring.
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
    // With the game stream off, arriving bytes count as proxy handshake bytes.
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
    // 9998 ticks bring no reaction. Two more ticks complete the 5000th quiet run, which returns to
    // the hall and resets IdleChecks.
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
    // Eight unconnected ticks post 0x16 twice. After connecting, four ticks post it once more,
    // then 0x303, and send the login frame once.
    f.Ticks(8);
    EXPECT_EQ(f.host.hallPosts, (std::vector<std::uint32_t>{0x16, 0x16}));
    f.socket.state = SocketState::Connected;
    f.Ticks(4);
    EXPECT_EQ(f.host.hallPosts, (std::vector<std::uint32_t>{0x16, 0x16, 0x16, 0x303}));
    ASSERT_EQ(f.SentFrames().size(), 1u);
    EXPECT_EQ(f.SentFrames()[0], f.state.LoginFrame);
    EXPECT_TRUE(f.state.AwaitingLogin);
    EXPECT_FALSE(f.state.TaskOn[2]);
    // The connect task turns off and task 5, the connection watch, turns on.
    EXPECT_TRUE(f.state.TaskOn[5]);
}

struct DropCase {
    const char *name;
    bool inHand;
    bool loginOk;
    bool hallPresent;
    std::vector<std::string> events;
    // Whether task 5 is still on after the drop.
    bool watchStaysOn;
};

// Lets gtest print a case by its name.
void PrintTo(const DropCase &c, std::ostream *os) {
    *os << c.name;
}

class PumpConnectionWatch : public ::testing::TestWithParam<DropCase> {};

TEST_P(PumpConnectionWatch, ReactsToADrop) {
    const DropCase &c = GetParam();
    PumpFixture f;
    f.state.TaskOn[5] = true;
    f.state.InHand = c.inHand;
    f.state.LoginOk = c.loginOk;
    f.host.hallPresent = c.hallPresent;
    // The fixture's socket is never connected, so the first tick sees a drop.
    f.pump.Tick();
    EXPECT_EQ(f.host.events, c.events);
    EXPECT_EQ(f.state.TaskOn[5], c.watchStaysOn);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, PumpConnectionWatch,
    ::testing::Values(DropCase{"OutsideAHand", false, true, true, {"ReturnToHall"}, true},
                      DropCase{"InAHand", true, true, true, {"LoadReconnectForm"}, false},
                      DropCase{"InAHandBeforeTheLoginReply", true, false, true, {}, true},
                      DropCase{"HallGone", false, true, false, {"EndProgram"}, true}),
    [](const auto &param) { return std::string(param.param.name); });

// A server that sends its last frame and closes at once: the frame is
// handled before the drop is.
TEST(PumpConnectionWatch, FramesLeftInTheRingAreHandledBeforeTheDrop) {
    PumpFixture f;
    f.socket.Deliver(Bytes(NumberedFrame(22, 7)));
    f.state.TaskOn[5] = true;
    // The frame is already in the ring, so this tick neither dispatches nor reacts to the drop.
    f.pump.Tick();
    EXPECT_TRUE(f.host.events.empty()) << "the frame waits its turn";
    EXPECT_EQ(TicksUntilDispatch(f, 1), 1);
    EXPECT_EQ(f.host.events, std::vector<std::string>{"ReturnToHall"}) << "then the drop";
}

} // namespace
} // namespace drovash
