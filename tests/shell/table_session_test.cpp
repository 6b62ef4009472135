// A table against a server on loopback: the login, keep-alives, refusals and
// a drop in the middle of a hand.

#include "display/main_form.h"
#include "protocol/outbound_frames.h"
#include "shell/other_exit_dialog.h"
#include "support/table_fixture.h"

#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::LaunchLineFor;
using testing::TableFixture;
using testing::WaitUntil;

Frame ServerFrame(std::uint8_t command, std::uint8_t subCode, std::uint8_t tag = 0) {
    Frame frame{};
    frame[3] = command;
    frame[15] = subCode;
    frame[260] = tag;
    frame[261] = static_cast<std::uint8_t>(tag + 1);
    return frame;
}

struct SessionFixture : TableFixture {
    SessionFixture() {
        table->Start(LaunchLineFor(server.Port()));
        TickUntil([&] { return server.Frames().size() == 1; });
    }

    // The server admits the client and seats it at seat bit 2.
    void Admit() {
        Frame reply = ServerFrame(18, 1, 0x40);
        reply[11] = 25;
        server.Send(reply);
        TickUntil([&] { return table->state.LoginOk; });
        table->state.Player[0].Seat = 2;
    }

    // The server drops the connection during a hand; the table connects
    // again and sends its reconnect login.
    void DropAndReconnect() {
        server.Drop();
        TickUntil([&] { return table->frmReconnect().Loaded(); });
        table->frmReconnect().TimerReconnect.Fire();
        table->frmReconnect().TimerCount.Fire();
        TickUntil([&] { return server.Accepted() == 2 && server.Frames().size() == 1; });
    }
};

TEST(TableSession, AnAdmittedLoginTellsTheHallAndKeepsTheSessionAlive) {
    SessionFixture f;
    f.Admit();
    ASSERT_TRUE(WaitUntil([&] {
        return std::count(f.hall->heard.begin(), f.hall->heard.end(), HallRecord{0x303, 0, 0}) == 2;
    }));
    EXPECT_EQ(f.table->state.TurnTime, 25);
    EXPECT_EQ(f.table->TimerKeepAlive().Interval(), 5000);
    ASSERT_TRUE(f.table->TimerKeepAlive().IsActive());
    for (int i = 0; i < 3; ++i)
        f.table->TimerKeepAlive().Fire(); // three five-second periods
    ASSERT_TRUE(f.TickUntil([&] { return f.server.Frames().size() == 4; }));
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(f.server.Frames()[i], BuildKeepAliveFrame(2));
}

TEST(TableSession, TheDealStopsTheKeepAlives) {
    SessionFixture f;
    f.Admit();
    f.server.Send(testing::DealFrame());
    ASSERT_TRUE(f.TickUntil([&] { return f.table->state.InHand; }));
    EXPECT_FALSE(f.table->TimerKeepAlive().IsActive());
}

TEST(TableSession, ARefusedLoginTellsTheHallAndEnds) {
    for (std::uint8_t result : {std::uint8_t{2}, std::uint8_t{3}}) {
        SessionFixture f;
        f.server.Send(ServerFrame(18, result));
        ASSERT_TRUE(f.TickUntil([&] { return f.terminations == 1; })) << int(result);
        ASSERT_TRUE(WaitUntil([&] { return f.hall->Heard(0x112, 0xF120); }));
        EXPECT_EQ(f.hall->heard.back().message, 0x112u);
        EXPECT_GE(std::count(f.hall->heard.begin(), f.hall->heard.end(), HallRecord{0x16, 0, 0}),
                  2);
    }
}

TEST(TableSession, ADropDuringAHandReconnectsWithTheLastTag) {
    SessionFixture f;
    f.Admit();
    Frame deal = testing::DealFrame();
    deal[260] = 0x51;
    deal[261] = 0x52;
    f.server.Send(deal); // a hand is running
    ASSERT_TRUE(f.TickUntil([&] { return f.table->state.InHand && f.table->state.DealDone; }));
    f.server.Drop();
    ASSERT_TRUE(f.TickUntil([&] { return f.table->frmReconnect().Loaded(); }));
    EXPECT_FALSE(f.table->state.LoginOk);
    EXPECT_EQ(f.server.Accepted(), 1);

    f.table->frmReconnect().TimerReconnect.Fire(); // the first millisecond tick
    f.table->frmReconnect().TimerCount.Fire();     // three seconds after the drop
    EXPECT_EQ(f.table->mainForm().Sysmsg[0]->item(0)->text(), u"正在重新连接服务器..."_qs);
    ASSERT_TRUE(
        f.TickUntil([&] { return f.server.Accepted() == 2 && f.server.Frames().size() == 1; }));
    const Frame login = f.server.Frames()[0];
    EXPECT_EQ(login[3], 28);
    EXPECT_EQ(login[260], 0x51);
    EXPECT_EQ(login[261], 0x52);
    EXPECT_EQ(login[16], 'a');

    f.server.Send(ServerFrame(29, 1, 0x90));
    ASSERT_TRUE(f.TickUntil([&] { return f.table->state.LoginOk; }));
    EXPECT_TRUE(f.table->state.Reconnected);
    f.table->frmReconnect().TimerCount.Fire();
    EXPECT_FALSE(f.table->frmReconnect().Loaded());
    EXPECT_EQ(f.table->state.SessionTag, (SessionTagBytes{0x51, 0x52}));
    EXPECT_EQ(f.terminations, 0);
    EXPECT_TRUE(f.table->state.TaskOn[5]) << "the connection is watched again";
}

// The piece of a frame the dropped connection left behind must not be glued
// to the first bytes of the new connection.
TEST(TableSession, AFrameCutOffByADropIsForgottenOnTheNewConnection) {
    for (int held : {0, 100, 272 + 100}) {
        SCOPED_TRACE(held);
        SessionFixture f;
        f.Admit();
        f.server.Send(testing::DealFrame());
        ASSERT_TRUE(f.TickUntil([&] { return f.table->state.InHand && f.table->state.DealDone; }));
        const Frame ignored = ServerFrame(99, 0, 0x51);
        const QByteArray one(reinterpret_cast<const char *>(ignored.data()), FrameSize);
        f.server.SendRaw((one + one).left(held));
        f.Ticks(4);
        f.DropAndReconnect();
        ASSERT_EQ(f.server.Frames().size(), 1u);
        f.server.Send(ServerFrame(29, 1, 0x90));
        EXPECT_TRUE(f.TickUntil([&] { return f.table->state.LoginOk; }));
        EXPECT_TRUE(f.table->state.Reconnected);
    }
}

TEST(TableSession, AReconnectThatNeverSucceedsGivesUp) {
    SessionFixture f;
    f.Admit();
    f.server.Send(testing::DealFrame());
    ASSERT_TRUE(f.TickUntil([&] { return f.table->state.InHand && f.table->state.DealDone; }));
    f.server.Drop();
    ASSERT_TRUE(f.TickUntil([&] { return f.table->frmReconnect().Loaded(); }));
    f.table->frmReconnect().TimerReconnect.Fire();
    for (int i = 0; i < 21; ++i) {
        f.table->frmReconnect().TimerCount.Fire();
        f.table->Winsock1().Close(); // the server is unreachable from here on
    }
    EXPECT_EQ(f.table->frmReconnect().ReconnectTries, 21);
    f.table->frmReconnect().TimerCount.Fire();
    ASSERT_TRUE(WaitUntil([&] { return f.hall->Heard(0x112, 0xF120); }));
    EXPECT_TRUE(f.table->frmOtherExit().isVisible());
    EXPECT_EQ(f.table->frmOtherExit().Label1->text(), u"网络已断开,请退出大厅重新登陆游戏"_qs);
    EXPECT_EQ(f.terminations, 0);
}

} // namespace
} // namespace drovash

namespace drovash {
namespace {

TEST(TableSession, FramesAfterTheDealAreHandledOnceTheCardsLanded) {
    SessionFixture f;
    f.Admit();
    f.table->state.Player[0].Seat = 1;
    f.server.Send(testing::DealFrame());
    Frame firstBidder{};
    firstBidder[3] = 4;
    firstBidder[6] = 1;
    firstBidder[15] = 2;
    f.server.Send(firstBidder);
    ASSERT_TRUE(f.TickUntil([&] { return f.table->state.InHand && f.table->state.DealDone; }));
    ASSERT_TRUE(f.TickUntil([&] { return f.table->state.MyBidTurn; }, 50));
}

} // namespace
} // namespace drovash

namespace drovash {
namespace {

Frame DealOf(int wildRank) {
    Frame frame{};
    frame[3] = 1;
    for (std::uint32_t k = 0; k < 16; ++k) {
        // Ranks 6..13 of suits 2 and 4, and the wild rank's card of suit 1 last.
        const std::uint32_t rank = k == 15 ? static_cast<std::uint32_t>(wildRank) : 6 + k % 8;
        const std::uint32_t suit = k == 15 ? 1 : (k < 8 ? 2 : 4);
        const std::uint32_t wild = k == 15 ? 0x10000 : 0;
        WriteU32(frame, 16 + 4 * k, ((k + 0x30) << 24) | wild | (rank << 8) | suit);
    }
    return frame;
}

// A time-out on a lead plays the last card; a wild card goes out standing for
// its own rank, as it would when played by hand, also after a fresh deal.
TEST(TableSession, AWildCardPlayedAtTimeOutStandsForItsOwnRank) {
    SessionFixture f;
    f.Admit();
    f.table->state.TurnTime = 1;
    f.server.Send(DealOf(4));
    ASSERT_TRUE(f.TickUntil([&] { return f.table->state.InHand && f.table->state.DealDone; }));
    f.server.Send(DealOf(5)); // dealt again over the held cards: a fresh hand
    ASSERT_TRUE(f.TickUntil([&] {
        const TableState &state = f.table->state;
        return state.DealDone && (state.Player[0].Cards[15].Code & 0xFFFF) == 0x0501u;
    }));

    Frame lead{};
    lead[3] = 6;
    lead[11] = 2; // our seat plays next
    lead[15] = 1; // a new round
    f.server.Send(lead);
    ASSERT_TRUE(f.TickUntil([&] { return f.table->state.MyPlayTurn; }));
    ASSERT_TRUE(f.TickUntil(
        [&] { return !f.server.Frames().empty() && f.server.Frames().back()[3] == 7; }));
    const Frame played = f.server.Frames().back();
    EXPECT_EQ(played[16], 1);
    EXPECT_EQ(played[20], 0x3F);
    EXPECT_EQ(ReadU32(played, 40), 0x3F010551u) << "acts as 5, the rank it carries";
}

} // namespace
} // namespace drovash
