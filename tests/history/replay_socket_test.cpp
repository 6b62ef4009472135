/*
 * Tests a replay socket that plays a recorded hand back against a clock, and the scaled clock that
 * runs at a chosen speed. The fixture moves a manual clock forward and then calls Advance, so the
 * socket delivers whatever has come due by then. Each delivery goes through DataArrival and is
 * recorded by its first byte, so a test compares only the list of marks. Tests cover speed
 * scaling, pausing, holding reads, stepping, and swallowing what the player sends.
 */
#include "history/replay_socket.h"

#include "history/scaled_clock.h"
#include "state/clock.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

// Builds a recorded entry whose first frame byte is a mark, so a test can tell which frame arrived
// from that byte alone.
HandEntry At(std::int32_t ms, std::uint8_t mark, FrameWay way = FrameWay::Received) {
    HandEntry entry;
    entry.ms = ms;
    entry.way = way;
    entry.frame[0] = mark;
    return entry;
}

struct ReplayFixture {
    ManualClock clock;
    // The hand has two frames at 0 ms, then frames at 1000 and 2000 ms, a frame the player sent at
    // 1500 ms that must not be delivered, and a last frame at 6000 ms.
    ReplaySocket socket{
        {At(0, 1), At(0, 2), At(1000, 3), At(1500, 9, FrameWay::Sent), At(2000, 4), At(6000, 5)},
        clock};
    std::vector<int> marks;
    ReplayFixture() {
        socket.DataArrival = [this](QByteArrayView bytes) {
            // Each delivery must be exactly one whole frame.
            ASSERT_EQ(bytes.size(), static_cast<qsizetype>(FrameSize));
            marks.push_back(static_cast<unsigned char>(bytes[0]));
        };
        socket.Connect({}, 0);
    }
    // The clock moves first because the socket reads the clock when it advances.
    void Run(double seconds) {
        clock.Advance(seconds);
        socket.Advance();
    }
};

TEST(ReplaySocket, DeliversTheArrivedFramesAtTheirTimesScaledBySpeed) {
    struct Case {
        const char *name;
        double speed;
        double seconds;
        std::vector<int> marks;
    };
    // Hand time is wall time times speed. At half speed, 2.0 s covers 1000 ms and so reaches mark
    // 3, but 1.9 s does not. At double speed, 2.9 s covers 5800 ms, which is short of 6000. At
    // four times speed, 1.5 s covers 6000 ms, the whole hand.
    const std::vector<Case> cases = {
        {"half speed after 1.9 s", 0.5, 1.9, {1, 2}},
        {"half speed after 2 s", 0.5, 2.0, {1, 2, 3}},
        {"normal after 2 s", 1.0, 2.0, {1, 2, 3, 4}},
        {"double after 2.9 s", 2.0, 2.9, {1, 2, 3, 4}},
        {"four times after 1.5 s: the whole hand", 4.0, 1.5, {1, 2, 3, 4, 5}},
    };
    for (const Case &c : cases) {
        ReplayFixture f;
        f.socket.SetSpeed(c.speed);
        f.socket.Play();
        f.Run(c.seconds);
        EXPECT_EQ(f.marks, c.marks) << c.name;
    }
}

TEST(ReplaySocket, PausedOrHeldNothingArrives) {
    ReplayFixture f;
    f.Run(10);
    EXPECT_TRUE(f.marks.empty()); // not playing yet
    f.socket.Play();
    f.socket.HoldReading(true);
    // At normal speed, 1.2 s covers the frames at 0 and 1000 ms, but holding keeps them back.
    f.Run(1.2);
    EXPECT_TRUE(f.marks.empty());
    f.socket.HoldReading(false); // what came due meanwhile arrives at once
    EXPECT_EQ(f.marks, (std::vector<int>{1, 2, 3}));
    f.socket.Pause();
    f.Run(10);
    EXPECT_EQ(f.marks, (std::vector<int>{1, 2, 3}));
}

TEST(ReplaySocket, StepsOneFrameAtATimeAndSwallowsWhatIsSent) {
    ReplayFixture f;
    f.socket.Play();
    // Each step delivers one received frame and leaves the socket paused, even though it was
    // playing.
    f.socket.Step();
    f.socket.Step();
    f.socket.Step();
    EXPECT_FALSE(f.socket.Playing());
    EXPECT_EQ(f.marks, (std::vector<int>{1, 2, 3}));
    f.socket.Step(); // the frame the player sent is not played back
    EXPECT_EQ(f.marks, (std::vector<int>{1, 2, 3, 4}));
    // Replay time stands at the time of the last delivered frame.
    EXPECT_EQ(f.socket.ReplayMs(), 2000);
    f.socket.Step();
    EXPECT_TRUE(f.socket.AtEnd());
    EXPECT_EQ(f.socket.Delivered(), f.socket.Frames());
    Frame out{};
    // Data the player sends is only counted as swallowed.
    f.socket.SendData(out);
    EXPECT_EQ(f.socket.Swallowed(), static_cast<qsizetype>(FrameSize));
}

} // namespace
} // namespace drovash

namespace drovash {
namespace {

// Speed scales only the time that passes after the change. One second at speed 1 gives 1, one more
// at 4 gives 5, and two at 0.5 give 6.
TEST(ScaledClock, RunsAtItsSpeedAndNeverJumps) {
    ManualClock base;
    ScaledClock clock(base);
    const double start = clock.Now();
    base.Advance(1);
    EXPECT_DOUBLE_EQ(clock.Now() - start, 1);
    clock.SetSpeed(4);
    EXPECT_DOUBLE_EQ(clock.Now() - start, 1); // the change itself moves no time
    base.Advance(1);
    EXPECT_DOUBLE_EQ(clock.Now() - start, 5);
    clock.SetSpeed(0.5);
    base.Advance(2);
    EXPECT_DOUBLE_EQ(clock.Now() - start, 6);
}

} // namespace
} // namespace drovash
