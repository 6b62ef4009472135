/*
 * Runs a table against a loopback server and checks its connection: received frames reach the
 * dispatcher in order and update the session tag, a reconnect reply leaves the tag as it was, a
 * flood of unread frames ends the table and restores the hall, a drop outside a hand returns to
 * the hall without ending, and queued outbound frames leave one per tick.
 */
#include "display/main_form.h"
#include "protocol/outbound_frames.h"
#include "support/table_fixture.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::LaunchLineFor;
using testing::TableFixture;
using testing::WaitUntil;

struct ConnectedTable : TableFixture {
    ConnectedTable() {
        table->Start(LaunchLineFor(server.Port()));
        // Waits until the first 272-byte frame the table sends on start has arrived.
        TickUntil([&] { return server.received.size() >= 272; });
    }
};

TEST(TableConnection, ReceivedFramesReachTheDispatcherInOrderWithTheirTag) {
    ConnectedTable f;
    std::vector<int> seen;
    f.table->dispatcher().families.HandleSeatInfo = [&](const Frame &frame) {
        // Byte 100 carries each frame's index, so the order of handling shows in `seen`.
        seen.push_back(frame[100]);
    };
    for (std::uint8_t i = 1; i <= 3; ++i) {
        Frame frame{};
        frame[3] = 20;
        frame[100] = i;
        frame[260] = 0xAB;
        frame[261] = i;
        f.server.Send(frame);
    }
    ASSERT_TRUE(f.TickUntil([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    // The tag comes from bytes 260 and 261; the last of the three frames leaves {0xAB, 3}.
    EXPECT_EQ(f.table->state.SessionTag, (SessionTagBytes{0xAB, 3}));
}

TEST(TableConnection, TheReconnectReplyKeepsTheOldTag) {
    ConnectedTable f;
    Frame frame{};
    frame[3] = 20;
    frame[260] = 7;
    f.server.Send(frame);
    frame[3] = 29;
    // Command 29 with byte 15 set carries tag 9, which must not replace the 7 taken from the
    // command-20 frame.
    frame[15] = 1;
    frame[260] = 9;
    f.server.Send(frame);
    f.Ticks(10);
    EXPECT_EQ(f.table->state.SessionTag[0], 7);
}

TEST(TableConnection, A128thUnreadFrameRestoresTheHallAndEnds) {
    ConnectedTable f;
    // 128 zeroed 272-byte frames arrive at once; the table must end and restore the hall rather
    // than keep reading.
    QByteArray flood(128 * 272, '\0');
    f.server.SendRaw(flood);
    ASSERT_TRUE(WaitUntil([&] { return f.terminations == 1; }));
    ASSERT_TRUE(WaitUntil([&] { return f.hall->Heard(0x112, 0xF120); }));
    EXPECT_TRUE(f.table->Ended());
}

TEST(TableConnection, ADropOutsideAHandReturnsToTheHallAndStaysAlive) {
    ConnectedTable f;
    f.server.Drop();
    ASSERT_TRUE(f.TickUntil([&] { return f.hall->Heard(0x112, 0xF120); }));
    EXPECT_EQ(f.terminations, 0);
    EXPECT_FALSE(f.table->Ended());
    EXPECT_TRUE(f.table->mainForm().isMinimized());
    EXPECT_FALSE(f.table->pump().TimerBong.IsActive());
    EXPECT_FALSE(f.table->state.TaskOn[5]);
}

TEST(TableConnection, QueuedFramesLeaveOnePerTick) {
    ConnectedTable f;
    f.table->connection().SendCommand(BuildReadyFrame(1));
    f.table->connection().SendCommand(BuildKeepAliveFrame(1));
    // Three frames: the one sent at start, then the two queued, in queue order.
    ASSERT_TRUE(f.TickUntil([&] { return f.server.Frames().size() == 3; }));
    EXPECT_EQ(f.server.Frames()[1], BuildReadyFrame(1));
    EXPECT_EQ(f.server.Frames()[2], BuildKeepAliveFrame(1));
}

} // namespace
} // namespace drovash
