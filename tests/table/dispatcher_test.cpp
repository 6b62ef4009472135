/*
 * Tests the frame dispatcher on its own: the session tag bookkeeping, which command byte reaches
 * which handler family, the work done around the deal and the settlement, fault handling and frame
 * logging. Each test builds a HandlerFixture, swaps handler families for recorders where it needs
 * them, and calls Dispatch, whose boolean result the tests read as whether the table carries on.
 */
#include "table_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace drovash {
namespace {

TEST(Dispatcher, EveryFrameButTheReconnectReplyReplacesTheSessionTag) {
    HandlerFixture f;
    Frame frame = CommandFrame(200); // not a command of ours
    // Bytes 260 and 261 of any frame become the session tag, even for a command that has no
    // handler.
    frame[260] = 0x12;
    frame[261] = 0x34;
    ASSERT_TRUE(f.Dispatch(frame));
    EXPECT_EQ(f.state.SessionTag, (SessionTagBytes{0x12, 0x34}));
    // Command 29 with byte 15 set is the accepted reconnect reply, which leaves the tag as it was.
    frame[3] = 29;
    frame[15] = 1;
    frame[260] = 0x99;
    ASSERT_TRUE(f.Dispatch(frame));
    EXPECT_EQ(f.state.SessionTag, (SessionTagBytes{0x12, 0x34}));
}

TEST(Dispatcher, RoutesEachCommandToItsFamily) {
    HandlerFixture f;
    std::vector<std::string> calls;
    auto record = [&](const char *name) {
        return [&calls, name](const Frame &) { calls.push_back(name); };
    };
    MessageFamilies &families = f.dispatcher.families;
    // The deal family alone takes a completion callback; calling it at once lets the dispatch
    // finish in the same call.
    families.HandleDeal = [&](const Frame &, std::function<void()> done) {
        calls.push_back("deal");
        done();
    };
    families.HandleBidding = record("bidding");
    families.HandlePlayFrame = record("play");
    families.ShowSettlement = record("settlement");
    families.HandleTableStatus = record("status");
    families.HandleChat = record("chat");
    families.HandleSeatInfo = record("seat");
    families.HandlePlayerLeft = record("left");
    families.EndTable = record("closed");
    families.HandlePlayerReady = record("ready");
    // The first ten commands map in order onto the ten recorders; the rest, 0 and 255 among them,
    // reach none, so calls must equal the expected list exactly.
    for (int command : {1, 4, 6, 9, 16, 19, 20, 21, 22, 23, 0, 2, 3, 5, 7, 24, 28, 255})
        f.Dispatch(CommandFrame(static_cast<std::uint8_t>(command)));
    const std::vector<std::string> expected = {"deal", "bidding", "play", "settlement", "status",
                                               "chat", "seat",    "left", "closed",     "ready"};
    EXPECT_EQ(calls, expected);
}

TEST(Dispatcher, TheDealStopsTheWaitingWorkAndFlagsTheDealWhileItRuns) {
    HandlerFixture f;
    f.keepAlive.Start();
    // Tasks 6 and 7, a tick count, a timeout and the flags are set so the test can see the
    // finished deal clear each of them.
    f.state.TaskOn[6] = f.state.TaskOn[7] = true;
    f.state.TaskTicks[7] = 9;
    f.state.TimeoutCount = 1;
    f.state.LandlordKnown = true;
    f.state.RankOrderOn = false;
    std::function<void()> finish;
    f.dispatcher.families.HandleDeal = [&](const Frame &, std::function<void()> done) {
        finish = std::move(done);
    };
    // Until finish runs, only the pump hold and the cleared LastPlaysViewable take effect; the
    // rest of the deal's bookkeeping waits for the callback.
    f.Dispatch(CommandFrame(1));
    EXPECT_TRUE(f.pump.Held()) << "no frame is handled while the cards fly";
    EXPECT_FALSE(f.state.DealDone) << "the deal is still on screen";
    EXPECT_FALSE(f.state.LastPlaysViewable);
    ASSERT_TRUE(finish);
    finish();
    EXPECT_TRUE(f.state.DealDone);
    EXPECT_TRUE(f.state.InHand);
    EXPECT_TRUE(f.state.LastPlaysViewable);
    EXPECT_TRUE(f.state.RankOrderOn);
    EXPECT_TRUE(f.state.ButtonLatch[2]);
    EXPECT_FALSE(f.state.LandlordKnown);
    EXPECT_FALSE(f.state.TaskOn[6] || f.state.TaskOn[7]);
    EXPECT_EQ(f.state.TaskTicks[7], 0);
    EXPECT_EQ(f.state.TimeoutCount, 0);
    EXPECT_FALSE(f.keepAlive.IsActive());
    EXPECT_EQ(f.roles.events, (std::vector<std::string>{"StopMusic"}));
    EXPECT_FALSE(f.pump.Held());
}

TEST(Dispatcher, TheSettlementStopsThePlayCountdown) {
    HandlerFixture f;
    f.state.TaskOn[6] = true;
    f.state.TaskTicks[6] = 4;
    f.Dispatch(CommandFrame(9));
    EXPECT_FALSE(f.state.TaskOn[6]);
    EXPECT_EQ(f.state.TaskTicks[6], 0);
}

TEST(Dispatcher, AFaultWhileHandlingRestoresTheHallAndEnds) {
    HandlerFixture f;
    f.dispatcher.families.HandleSeatInfo = [](const Frame &frame) {
        (void)frame.at(400); // an index from the frame that does not hold
    };
    // at(400) throws std::out_of_range, since a frame is shorter (the log below shows 272 bytes);
    // Dispatch returns false after restoring the hall and ending the program.
    EXPECT_FALSE(f.Dispatch(CommandFrame(20)));
    EXPECT_EQ(f.roles.events, (std::vector<std::string>{"RestoreHall", "EndProgram"}));
}

TEST(Dispatcher, LogsEveryFrameWhenTheLogIsOpen) {
    QTemporaryDir dir;
    HandlerFixture f;
    const QString path = dir.filePath(u"log.txt"_qs);
    f.log.Open(path);
    Frame frame = CommandFrame(77);
    // The last byte, index 271, is set to 255 so the line's end proves the whole frame was
    // written.
    frame[271] = 255;
    f.Dispatch(frame);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString line = QString::fromUtf8(file.readLine()).chopped(1);
    ASSERT_TRUE(line.startsWith(u"接收指令：0 0 0 77 "_qs));
    // mid(5) skips the five-character label; 272 fields means one number per byte.
    EXPECT_EQ(line.mid(5).split(u' ', Qt::SkipEmptyParts).size(), 272);
    EXPECT_TRUE(line.endsWith(u"255 "_qs));
}

} // namespace
} // namespace drovash
