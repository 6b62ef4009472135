// Leaving and closing against kelvra-server: three clients in one process,
// each with its own hall, a player leaving between hands and during a hand,
// the table closed by the operator, and the hall's orders.

#include "actions/bid_commands.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "protocol/outbound_frames.h"
#include "shell/exit_dialog.h"
#include "shell/other_exit_dialog.h"
#include "support/table_fixture.h"
#include "table/table_pause.h"
#include "three_tables.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace drovash {
namespace {

using testing::TableFixture;

// Three players and the ways they leave.
struct Players : testing::ThreeTables {
    // Leaves the way a player does, with the table's Leave button and then the exit dialog's
    // pbCloseMe; a pause still running afterwards is ended at once by firing its timer, so the
    // test does not wait it out.
    void LeaveByTheDialog(int i) {
        QTest::mouseClick(At(i).mainForm().AnNiu[TableButton::Leave], Qt::LeftButton);
        QTest::mouseClick(At(i).frmExit().pbCloseMe, Qt::LeftButton);
        if (At(i).pause().Running())
            At(i).pause().timer.Fire();
    }
    bool SaysLeft(int i, const QString &nick) {
        const QListWidget *list = At(i).mainForm().Sysmsg[0];
        return list->count() > 0 && list->item(0)->text().startsWith(nick + u"退出了游戏"_qs);
    }
};

// Carol's table leaves while all three sit between hands; the other two must count two players,
// show the leave announcement first in their system messages and keep the other-exit notice
// hidden.
TEST(LeavingAgainstServer, APlayerLeavingBetweenHandsIsAnnouncedAndThePlaceCleared) {
    Players p;
    ASSERT_TRUE(p.Seat({"--bots", "0", "--seed", "5"}, 3));
    const QString carol = p.At(0).state.Profile[1].NickName.isEmpty()
                              ? p.At(0).state.Profile[2].NickName
                              : p.At(0).state.Profile[1].NickName;
    p.LeaveByTheDialog(2);
    // The leaving table's hall must get a 0x112/0xF120 record; it is checked once straight away
    // and then waited for, since it may already have arrived.
    EXPECT_TRUE(p.tables[2]->hall->Heard(0x112, 0xF120) ||
                testing::WaitUntil([&] { return p.tables[2]->hall->Heard(0x112, 0xF120); }));
    // Ticking goes on until tables 0 and 1 both count two players, within TickAllUntil's default
    // 6000 rounds.
    ASSERT_TRUE(p.TickAllUntil(
        [&] { return p.At(0).state.PlayerCount == 2 && p.At(1).state.PlayerCount == 2; }));
    for (int i = 0; i < 2; ++i) {
        const QListWidget *list = p.At(i).mainForm().Sysmsg[0];
        ASSERT_GT(list->count(), 0);
        EXPECT_TRUE(list->item(0)->text().contains(u"退出了游戏 "_qs));
        EXPECT_FALSE(p.At(i).frmOtherExit().isVisible()) << "the table waits for a new player";
    }
    // Output() holds all of the server's standard output so far, so its report of the leave is
    // found wherever it was printed.
    EXPECT_TRUE(p.server.Output().contains("leaves"));
}

TEST(LeavingAgainstServer, APlayerLeavingDuringAHandEndsItAndTheOthersGoBackToTheHall) {
    Players p;
    // A one-second ready time starts the hand quickly, and a sixty-second turn time keeps it from
    // moving on by itself while the test waits.
    ASSERT_TRUE(
        p.Seat({"--bots", "0", "--ready-time", "1", "--turn-time", "60", "--seed", "6"}, 3));
    // Up to 20000 rounds, until every table is in a hand whose deal has ended, so the leave falls
    // during play.
    ASSERT_TRUE(p.TickAllUntil(
        [&] {
            for (auto &t : p.tables)
                if (!t->table->state.InHand || !t->table->state.DealDone)
                    return false;
            return true;
        },
        20000));
    // The leaver's name comes from its own table at Profile[0]; the others' notice must contain
    // it.
    const QString leaver = p.At(2).state.Profile[0].NickName;
    p.LeaveByTheDialog(2);
    // Both remaining tables must show the other-exit notice with its pause over; TickAllUntil
    // fires each running pause as it ticks.
    ASSERT_TRUE(p.TickAllUntil([&] {
        return p.At(0).frmOtherExit().isVisible() && p.At(1).frmOtherExit().isVisible() &&
               !p.At(0).pause().Running() && !p.At(1).pause().Running();
    }));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(p.At(i).frmOtherExit().Label1->text(),
                  u"玩家"_qs + leaver + u"退出了游戏！游戏结束！"_qs);
        // Confirming the notice must make that table's hall hear the same 0x112/0xF120 record as
        // the leaver's hall did, without the table terminating.
        QTest::mouseClick(p.At(i).frmOtherExit().imgOK, Qt::LeftButton);
        EXPECT_TRUE(testing::WaitUntil([&] { return p.tables[i]->hall->Heard(0x112, 0xF120); }));
        EXPECT_EQ(p.tables[i]->terminations, 0);
    }
}

TEST(LeavingAgainstServer, TheOperatorClosingTheTableShowsItsNotice) {
    Players p;
    ASSERT_TRUE(p.Seat({"--bots", "2", "--seed", "7"}, 1));
    // The server gets SIGTERM while one client sits with two computer players.
    p.server.Terminate();
    ASSERT_TRUE(p.TickAllUntil([&] { return p.At(0).frmOtherExit().isVisible(); }));
    // Not asserted: it only gives the notice's pause a chance to end before the text and state are
    // checked.
    p.TickAllUntil([&] { return !p.At(0).pause().Running(); });
    EXPECT_EQ(p.At(0).frmOtherExit().Label1->text(), u"服务器已关闭，牌桌结束。"_qs);
    EXPECT_TRUE(p.At(0).state.LeavePending);
}

TEST(LeavingAgainstServer, TheHallsCloseRequestBetweenHandsLeavesAndAnswers) {
    Players p;
    ASSERT_TRUE(p.Seat({"--bots", "2", "--seed", "8"}, 1));
    TableFixture &t = *p.tables[0];
    // The hall's first order must be answered with a 0x400 record before the second order is sent.
    t.hall->Send(0x465);
    ASSERT_TRUE(p.TickAllUntil([&] { return t.hall->Heard(0x400); }));
    t.hall->Send(0x303);
    // The second order is answered by a second {0x400, 0, 0} record, so the count of exactly equal
    // records reaches two.
    ASSERT_TRUE(p.TickAllUntil([&] {
        return std::count(t.hall->heard.begin(), t.hall->heard.end(), HallRecord{0x400, 0, 0}) == 2;
    }));
    ASSERT_TRUE(testing::WaitUntil([&] { return p.server.Output().contains("leaves"); }));
    // Once the server has reported the leave, 0x16 brings the table back: it must log in again and
    // see three players, the two bots and itself.
    t.hall->Send(0x16);
    ASSERT_TRUE(
        p.TickAllUntil([&] { return p.At(0).state.LoginOk && p.At(0).state.PlayerCount == 3; }));
    EXPECT_EQ(t.terminations, 0);
}

// Three players who can each afford exactly one base: whoever loses the
// first hand cannot cover the next and the table ends for everybody.
TEST(LeavingAgainstServer, ACoinShortageEndsTheTableWithItsNotice) {
    testing::ThreeTables p;
    ASSERT_TRUE(p.Launch(
        {"--bots", "0", "--ready-time", "1", "--coins", "100", "--base", "100", "--seed", "9"}, 3,
        /*autoPlay=*/true));
    auto &tables = p.tables;
    // notice yields the other-exit text only while that notice is visible, otherwise an empty
    // string; anyNotice wants a non-empty one whose pause has ended.
    const auto notice = [&](TableFixture &t) {
        return t.table->frmOtherExit().isVisible() ? t.table->frmOtherExit().Label1->text()
                                                   : QString();
    };
    const auto anyNotice = [&] {
        for (auto &t : tables)
            if (!notice(*t).isEmpty() && !t->table->pause().Running())
                return true;
        return false;
    };
    Table &alice = p.At(0);
    // Automatic play never bids: alice takes the landlord with 30 when asked.
    p.TickAllUntil(anyNotice, 90000, [&] {
        if (alice.state.MyBidTurn)
            BidClick(alice.context(), 2);
    });
    // The TickAllUntil above is not asserted; this checks the outcome of its up to 90000 rounds,
    // with alice's bid tried after each one.
    ASSERT_TRUE(anyNotice());
    // Tables without a visible notice are skipped; any notice shown must be either the player's
    // own shortage wording or the wording that names another player.
    for (auto &t : tables) {
        const QString text = notice(*t);
        if (text.isEmpty())
            continue;
        EXPECT_TRUE(text == u"您的金币不够，退出游戏！游戏结束！"_qs ||
                    text.endsWith(u"的金币不够，退出游戏！游戏结束！"_qs))
            << text.toStdString();
    }
}

} // namespace
} // namespace drovash
