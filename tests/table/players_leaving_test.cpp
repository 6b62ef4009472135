// Players leaving and the table closing, as the three frames tell it, with
// the pauses of the sequences stepped by hand.

#include "display/picture_box.h"
#include "protocol/gbk_text.h"
#include "table/players_leaving.h"
#include "table_fixture.h"

#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstring>

namespace drovash {
namespace {

// The local player at seat bit 1; bob on the left (seat 2), carol on the right (seat 4).
struct LeavingFixture : HandlerFixture {
    // Seat bits 1, 2 and 4 give views 0, 1 and 2; every place gets 500 coins and a name label so
    // the tests can see a leave clear them.
    LeavingFixture() {
        LayOut();
        state.Player[0].Seat = 1;
        state.Player[0].UserId = u"alice"_qs;
        const char *accounts[] = {"alice", "bob", "carol"};
        const char *nicks[] = {"me", "left", "right"};
        for (std::size_t v = 0; v < 3; ++v) {
            state.Player[v].UserId = QString::fromLatin1(accounts[v]);
            state.Profile[v].NickName = QString::fromLatin1(nicks[v]);
            state.Profile[v].Account = QString::fromLatin1(accounts[v]);
            state.Profile[v].Coins = 500;
            form.Nid[v]->setText(state.Profile[v].NickName);
        }
        state.Player[1].Seat = 2;
        state.Player[2].Seat = 4;
        state.PlayerCount = 3;
        // A prepared hand, a running task 7 and hand number 4 let the tests see a leave reset each
        // one.
        state.HandPrepared = true;
        state.TaskOn[7] = true;
        state.HandNo = 4;
        // A connected socket lets the close sequence show that it disconnects.
        socket.state = SocketState::Connected;
        MessageFamilies &families = dispatcher.families;
        // The three families are wired to the real handlers, reached by commands 21, 16 and 22.
        families.HandlePlayerLeft = [this](const Frame &frame) {
            HandlePlayerLeft(context, frame);
        };
        families.HandleTableStatus = [this](const Frame &frame) {
            HandleTableStatus(context, frame);
        };
        families.EndTable = [this](const Frame &frame) { HandleTableClosed(context, frame); };
    }
    // Ends every pause of the running sequence.
    int EndPauses() {
        int pauses = 0;
        // The cap of 10 stops a sequence that keeps restarting its pause from looping forever; the
        // count lets tests check how many pauses ran.
        while (pause.Running() && pauses < 10) {
            pause.timer.Fire();
            ++pauses;
        }
        return pauses;
    }
};

Frame PlayerLeft(const char *account) {
    Frame frame = CommandFrame(21);
    // Copies at most 16 bytes of the account without its terminator, so a longer name is cut to
    // its first 16 bytes.
    std::memcpy(frame.data() + 16, account, std::min<std::size_t>(std::strlen(account), 16));
    return frame;
}

Frame Status(std::uint8_t subCode, std::uint8_t seats) {
    Frame frame = CommandFrame(16, subCode);
    // Byte 6 holds the seat bits of the players still at the table.
    frame[6] = seats;
    return frame;
}

TEST(PlayerLeft, BetweenHandsClearsThePlaceAndSaysWhenItHappened) {
    LeavingFixture f;
    // Bob's place is emptied except for the account, his coins drop to 0 and the line ends with an
    // h:m:s time.
    f.Dispatch(PlayerLeft("bob"));
    EXPECT_TRUE(f.state.Player[1].UserId.isEmpty());
    EXPECT_TRUE(f.state.Profile[1].NickName.isEmpty());
    EXPECT_EQ(f.state.Profile[1].Account, u"bob"_qs) << "the account stays";
    EXPECT_EQ(f.state.Profile[1].Coins, 0u);
    EXPECT_TRUE(f.form.Nid[1]->text().isEmpty());
    EXPECT_EQ(f.state.PlayerCount, 2);
    EXPECT_FALSE(f.state.HandPrepared);
    EXPECT_FALSE(f.state.TaskOn[7]);
    ASSERT_EQ(f.Lines(0).size(), 1);
    EXPECT_TRUE(QRegularExpression(u"^left退出了游戏 \\d{1,2}:\\d{1,2}:\\d{1,2}$"_qs)
                    .match(f.Lines(0)[0])
                    .hasMatch())
        << f.Lines(0)[0].toStdString();
    EXPECT_EQ(f.state.Player[2].UserId, u"carol"_qs);
    // The events show view 1's pane closing and the video link of bob's account going.
    EXPECT_EQ(f.roles.events, (std::vector<std::string>{"PlayerLeft 1", "UnlinkAccount bob"}))
        << "the pane closes and the video link goes";
}

TEST(PlayerLeft, AnAccountOfNobodyOnlyStopsTheStartCountdown) {
    // An empty, unknown or over-long account leaves every place alone but still stops task 7; any
    // non-empty account is unlinked, cut to 16 bytes.
    for (const char *account : {"", "nobody", "0123456789abcdefXYZ"}) {
        SCOPED_TRACE(account);
        LeavingFixture f;
        f.state.Player[2].UserId.clear(); // an empty account must not match an empty place
        f.Dispatch(PlayerLeft(account));
        EXPECT_FALSE(f.state.TaskOn[7]);
        EXPECT_EQ(f.state.PlayerCount, 3);
        EXPECT_EQ(f.state.Player[1].UserId, u"bob"_qs);
        const std::vector<std::string> unlinked{"UnlinkAccount " +
                                                std::string(account).substr(0, 16)};
        EXPECT_EQ(f.roles.events, *account ? unlinked : std::vector<std::string>{});
    }
}

TEST(PlayerLeft, OurOwnAccountEndsTheClientAndASpectatorIsToldFirst) {
    LeavingFixture f;
    // Our own account ends the client at once, with no message.
    EXPECT_FALSE(f.Dispatch(PlayerLeft("alice")));
    EXPECT_EQ(f.roles.events, std::vector<std::string>{"EndProgram"});
    LeavingFixture watching;
    watching.state.IsSpectator = true;
    // For a spectator any leave ends the client, after a message.
    EXPECT_FALSE(watching.Dispatch(PlayerLeft("bob")));
    EXPECT_EQ(watching.roles.messages, QStringList{u"有用户退出，旁观结束！"_qs});
}

TEST(TableStatus, APlayerLeavingDuringAHandEndsItForTheOthers) {
    LeavingFixture f;
    f.state.InHand = true;
    // The seats byte is 5, so seat bit 2, bob's, is the one missing.
    f.Dispatch(Status(1, 1 | 4)); // seats 1 and 4 stay: the player of seat 2 left
    EXPECT_TRUE(f.state.LeavePending);
    EXPECT_FALSE(f.state.InHand);
    EXPECT_TRUE(f.state.Player[1].UserId.isEmpty());
    EXPECT_TRUE(f.Lines(0).value(0).startsWith(u"left退出了游戏！ "_qs));
    EXPECT_EQ(f.roles.events, std::vector<std::string>{"ShowHistoryBoard"});
    EXPECT_TRUE(f.pump.Held()) << "no frame is handled during the pause";
    EXPECT_EQ(f.EndPauses(), 2) << "one before the notice, one inside EndTable";
    EXPECT_EQ(f.roles.messages, QStringList{u"玩家left退出了游戏！游戏结束！"_qs});
    // After both pauses the leave is sent, the hand number and seats are cleared and the socket
    // drops.
    EXPECT_EQ(f.roles.events.back(), "SendLeave");
    EXPECT_EQ(f.state.HandNo, 0);
    EXPECT_EQ(f.state.PlayerCount, 0);
    EXPECT_TRUE(f.state.Player[2].UserId.isEmpty()) << "the table is emptied";
    EXPECT_NE(f.socket.State(), SocketState::Connected);
    EXPECT_FALSE(f.pump.Held());
}

TEST(TableStatus, SubCodesThatChangeNothing) {
    // Sub-codes 0 and 2, and sub-code 1 with all three seats present (7) or every bit set, leave
    // the table as it is.
    for (const Frame &frame : {Status(0, 2), Status(2, 2), Status(1, 7), Status(1, 0xFF)}) {
        LeavingFixture f;
        f.Dispatch(frame);
        EXPECT_EQ(f.state.PlayerCount, 3);
        EXPECT_TRUE(f.roles.events.empty());
        EXPECT_FALSE(f.pause.Running());
    }
}

TEST(TableStatus, OurOwnLeavingUnloadsTheClient) {
    LeavingFixture f;
    // Seats 2 and 4 leave out seat bit 1, our own, so the client unloads and the dispatch returns
    // false.
    EXPECT_FALSE(f.Dispatch(Status(1, 2 | 4)));
    EXPECT_EQ(f.roles.events, std::vector<std::string>{"Unload"});
}

TEST(TableStatus, ACoinShortageNamesThePlayer) {
    LeavingFixture f;
    // Sub-code 3 names the player of the given seat bit, here 4, carol.
    f.Dispatch(Status(3, 4));
    EXPECT_EQ(f.Lines(0), QStringList{u"玩家right金币不够，退出游戏！"_qs});
    EXPECT_EQ(f.roles.events, std::vector<std::string>{"ShowScoreBoard"});
    f.EndPauses();
    EXPECT_EQ(f.roles.messages, QStringList{u"right的金币不够，退出游戏！游戏结束！"_qs});
    EXPECT_EQ(f.state.PlayerCount, 0);

    LeavingFixture mine;
    // When our own seat runs short the notice is modal, and nothing is emptied or disconnected
    // until it is answered.
    mine.Dispatch(Status(3, 1));
    mine.EndPauses();
    EXPECT_EQ(mine.roles.messages, QStringList{u"modal: 您的金币不够，退出游戏！游戏结束！"_qs});
    EXPECT_EQ(mine.state.PlayerCount, 3) << "we stay seated until we answer";
    EXPECT_EQ(mine.socket.State(), SocketState::Connected);
}

TEST(TableStatus, AnySeatAndSubCodeByteIsHandledWithoutHarm) {
    for (int subCode : {0, 1, 2, 3, 255})
        for (int seats = 0; seats < 256; seats += 5) {
            LeavingFixture f;
            f.Dispatch(
                Status(static_cast<std::uint8_t>(subCode), static_cast<std::uint8_t>(seats)));
            f.EndPauses();
            EXPECT_FALSE(f.pause.Running());
        }
}

TEST(TableClosed, TheNoticeIsShownAfterTheLeaveAndTheTableEmpties) {
    struct Case {
        const char *name;
        QByteArray notice;
        QString shown;
    };
    // The notice is read from byte 16 as GBK: a plain notice, a full 200-byte field without a
    // zero, and a lead byte left without its partner at the end.
    const QByteArray full(200, 'x');
    for (const Case &c : {Case{"a notice", ToGbk(u"牌桌已结束。"_qs), u"牌桌已结束。"_qs},
                          Case{"200 bytes without a zero", full, QString(full)},
                          Case{"a lone lead byte at the end", QByteArray(199, 'y') + '\xB0',
                               QString(QByteArray(199, 'y')) + QChar(0xB0)}}) {
        SCOPED_TRACE(c.name);
        LeavingFixture f;
        Frame frame = CommandFrame(22);
        std::memcpy(frame.data() + 16, c.notice.constData(),
                    static_cast<std::size_t>(c.notice.size()));
        f.Dispatch(frame);
        ASSERT_FALSE(f.roles.events.empty());
        // The leave is sent first, and the notice waits for the pauses to end.
        EXPECT_EQ(f.roles.events[0], "SendLeave");
        EXPECT_TRUE(f.state.LeavePending);
        f.EndPauses();
        ASSERT_EQ(f.roles.messages.size(), 1);
        // Only the first 199 characters are compared, so how the lone last byte is shown does not
        // matter here.
        EXPECT_EQ(f.roles.messages[0].left(199), c.shown.left(199));
        EXPECT_EQ(f.state.PlayerCount, 0);
    }
}

TEST(TableClosed, AMinimisedTableSkipsTheHistoryBoard) {
    LeavingFixture f;
    // Minimising the table drops the history board and its pause from the close sequence.
    f.form.showMinimized();
    f.Dispatch(CommandFrame(22));
    EXPECT_EQ(std::count(f.roles.events.begin(), f.roles.events.end(), "ShowHistoryBoard"), 0);
    EXPECT_EQ(f.EndPauses(), 1) << "only EndTable's pause";
}

} // namespace
} // namespace drovash
