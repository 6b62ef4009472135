// The hall's four orders over the real hall socket, against a table logged
// in at a server on loopback.

#include "display/main_form.h"
#include "display/picture_box.h"
#include "net/game_socket.h"
#include "protocol/outbound_frames.h"
#include "shell/exit_dialog.h"
#include "support/table_fixture.h"
#include "table/seat_frames.h"
#include "table/table_pause.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace drovash {
namespace {

using testing::LaunchLineFor;
using testing::TableFixture;
using testing::WaitUntil;

// Each case builds a fresh fixture. The constructor starts the table with a launch line that
// points at the loopback server's port. It then ticks until the server holds exactly one frame, so
// every test begins with the table's first frame already received and no admission sent yet.
struct HallTable : TableFixture {
    HallTable() {
        table->Start(LaunchLineFor(server.Port()));
        TickUntil([&] { return server.Frames().size() == 1; });
    }
    // Sets the local seat to 2 after login, and ServerHeardLeave compares frames against
    // BuildLeaveFrame(2), so both must change together.
    void Admit() {
        server.Send(testing::AdmittedFrame(20));
        TickUntil([&] { return table->state.LoginOk; });
        table->state.Player[0].Seat = 2;
        // The hall hears the login accepted before any order goes out.
        WaitUntil([&] {
            // Counts equal records instead of checking only the last one. Order takes its starting
            // index only after both have arrived, so a late record is never mistaken for an answer
            // to the order.
            return std::count(hall->heard.begin(), hall->heard.end(), HallRecord{0x303, 0, 0}) == 2;
        });
    }
    // The hall's order, and what the hall hears after it.
    std::vector<std::uint32_t> Order(std::uint32_t message) {
        // Only records heard after this index are returned. Anything the hall heard during setup
        // stays out of the compared answers.
        const std::size_t before = hall->heard.size();
        hall->Send(message);
        // A predicate that never holds makes WaitUntil wait out its whole limit, which gives the
        // table time to answer.
        WaitUntil([&] { return false; }, 50);
        // Fires the pause timer while a pause runs, so a case that sends a leave frame gets past
        // its pause. The cap of four stops a pause that keeps restarting from looping forever.
        for (int i = 0; i < 4 && table->pause().Running(); ++i)
            table->pause().timer.Fire(); // the pause after a leave frame
        WaitUntil([&] { return false; }, 50);
        std::vector<std::uint32_t> after;
        for (std::size_t i = before; i < hall->heard.size(); ++i)
            after.push_back(hall->heard[i].message);
        return after;
    }
    // Waits out a fixed span first, because a leave frame can still be in flight when Order
    // returns.
    bool ServerHeardLeave() {
        WaitUntil([&] { return false; }, 50);
        for (const Frame &frame : server.Frames())
            if (frame == BuildLeaveFrame(2))
                return true;
        return false;
    }
};

// Every row runs against its own HallTable, so no socket, pause or hall record carries over from
// one row to the next.
TEST(HallOrders, AreAnsweredAsTheTableStands) {
    struct Case {
        const char *name;
        std::function<void(HallTable &)> setUp;
        // The number the hall sends, passed to Order.
        std::uint32_t order;
        // The hall messages expected back, in order. An empty list means the table sends nothing
        // back.
        std::vector<std::uint32_t> answers;
        bool leaveSent;
        bool stillConnected;
    };
    // Only admits, so InHand stays false; this is the state the case names call "between hands".
    const auto admitted = [](HallTable &t) { t.Admit(); };
    const auto inHand = [](HallTable &t) {
        t.Admit();
        t.table->state.InHand = true;
    };
    // In the row for the login that still awaits, setUp does nothing, so LoginOk is false. The
    // table answers 0x466 there, while the same 0x303 after admission gets 0x400 and a leave.
    const std::vector<Case> cases = {
        {"query between hands", admitted, 0x465, {0x400}, false, true},
        {"query in a hand", inHand, 0x465, {0x465}, false, true},
        {"close request while the login awaits", [](HallTable &) {}, 0x303, {0x466}, false, true},
        {"close request in a hand", inHand, 0x303, {0x465}, false, true},
        {"close request between hands", admitted, 0x303, {0x400}, true, false},
        {"close order in a hand", inHand, 0x400, {0x400}, true, false},
        {"a number the table does not know", admitted, 0x201, {}, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HallTable t;
        c.setUp(t);
        EXPECT_EQ(t.Order(c.order), c.answers);
        EXPECT_EQ(t.ServerHeardLeave(), c.leaveSent);
        // Rows that send a leave frame also expect the socket to be no longer connected; rows
        // without one expect it to stay connected.
        EXPECT_EQ(t.table->Winsock1().State() == SocketState::Connected, c.stillConnected);
        // The hall stays open in every row, so no answer may end the client.
        EXPECT_EQ(t.terminations, 0);
    }
}

// Close first with the order that the first test shows drops the connection, so the 0x16 that
// follows has to open a new connection.
TEST(HallOrders, TheReconnectOrderLogsInAfreshWithCommand18) {
    HallTable t;
    t.Admit();
    t.Order(0x400); // the table closed
    ASSERT_NE(t.table->Winsock1().State(), SocketState::Connected);
    t.hall->Send(0x16);
    ASSERT_TRUE(
        t.TickUntil([&] { return t.server.Accepted() == 2 && !t.server.Frames().empty(); }));
    // Byte 3 of the frame carries the command number the test name refers to.
    EXPECT_EQ(t.server.Frames()[0][3], 18);
    // The start button's latch is cleared after the fresh login.
    EXPECT_FALSE(t.table->state.ButtonLatch[TableButton::Start]) << "the start button is free";
}

TEST(HallOrders, BackAtATableFromTheHallTheWindowComesToTheFront) {
    HallTable t;
    MainForm &form = t.table->mainForm();
    // Sends three seat frames and ticks until the name labels for seats 1 and 2 have text. It
    // returns TickUntil's result so the caller can assert on it.
    const auto seatAll = [&] {
        for (const Frame &seat : {SeatInfoFrame(2, 2, "alice", u"小明"_qs, 1200, false),
                                  SeatInfoFrame(2, 4, "robot2", u"阿花"_qs, 5600, true),
                                  SeatInfoFrame(2, 1, "robot3", u"老王"_qs, 9000, true)})
            t.server.Send(seat);
        return t.TickUntil(
            [&] { return !form.Nid[1]->text().isEmpty() && !form.Nid[2]->text().isEmpty(); });
    };
    // The second visit repeats the first after a leave and a reconnect, so the window must also
    // come to the front on a table logged in afresh.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        // Leaves through the dialog, then fires the 400 pause, which hands the window back
        // minimised. The hall's 0x16 then makes the server accept a second connection before
        // admission.
        if (visit == 2) {
            // The player left by the leave dialog; the hall seats the player again.
            QTest::mouseClick(form.AnNiu[TableButton::Leave], Qt::LeftButton);
            QTest::mouseClick(t.table->frmExit().pbCloseMe, Qt::LeftButton);
            ASSERT_TRUE(t.TickUntil([&] { return t.table->pause().Running(); }));
            t.table->pause().timer.Fire();
            ASSERT_TRUE(form.isMinimized());
            t.hall->Send(0x16);
            ASSERT_TRUE(t.TickUntil([&] { return t.server.Accepted() == 2; }));
        }
        t.Admit();
        // Minimising before the table fills is what lets the next expectation show that seating
        // the full table restored the window.
        form.showMinimized(); // the hall is in front while the table fills
        ASSERT_TRUE(seatAll());
        EXPECT_FALSE(form.isMinimized()) << "the full table is in front";
    }
}

// A pause of 2 started on an admitted table holds the order. After the timer fires, the answer is
// 0x400, the same answer the first test expects for 0x465 between hands, so the order was kept and
// not dropped.
TEST(HallOrders, AnOrderDuringAPauseWaitsForItsEnd) {
    HallTable t;
    t.Admit();
    t.table->pause().Run(2, [] {});
    const std::size_t before = t.hall->heard.size();
    t.hall->Send(0x465);
    // Waits out the full 100 so that an answer sent during the pause would have had time to
    // arrive.
    WaitUntil([&] { return false; }, 100);
    EXPECT_EQ(t.hall->heard.size(), before) << "nothing answered during the pause";
    t.table->pause().timer.Fire();
    ASSERT_TRUE(WaitUntil([&] { return t.hall->heard.size() > before; }));
    EXPECT_EQ(t.hall->heard.back().message, 0x400u);
}

// A client handed back waits only for its hall; once that hall has gone it
// ends, else it would hold the instance lock against the next hall's client.
TEST(HallGone, AClientHandedBackEndsWhenItsHallEnds) {
    // handBack is each row's way of giving the client back to the hall. After it runs, the main
    // form must be minimised and nothing may have ended yet.
    struct Case {
        const char *name;
        std::function<void(HallTable &)> handBack;
    };
    const std::vector<Case> cases = {
        {"by the close order", [](HallTable &t) { t.Order(0x400); }},
        {"by the granted close request", [](HallTable &t) { t.Order(0x303); }},
        {"after the server dropped it between hands",
         [](HallTable &t) {
             // A dropped connection between hands also hands the window back. The tick loop waits
             // for the minimise, since it comes only after the drop is noticed.
             t.server.Drop();
             t.TickUntil([&] { return t.table->mainForm().isMinimized(); });
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HallTable t;
        t.Admit();
        c.handBack(t);
        ASSERT_TRUE(t.table->mainForm().isMinimized()) << "handed back";
        ASSERT_EQ(t.terminations, 0);
        // Closing the hall after the hand-back must end the client exactly once.
        t.hall->Close();
        EXPECT_TRUE(WaitUntil([&] { return t.terminations == 1; }));
    }
}

// With the hall closed while seated, the client keeps playing. It ends only when the server drop
// makes it look for the hall and find none.
TEST(HallGone, AtTheTableTheClientEndsWhereItLooksForTheHall) {
    HallTable t;
    t.Admit();
    t.hall->Close();
    WaitUntil([] { return false; }, 100);
    EXPECT_EQ(t.terminations, 0) << "the table plays on";
    // Given back by the server, it finds no hall to hand the screen to.
    t.server.Drop();
    EXPECT_TRUE(t.TickUntil([&] { return t.terminations == 1; }));
}

// The hall closes while the pause after the leave frame runs. Nothing ends until that pause
// completes.
TEST(HallGone, AHallThatEndsDuringThePauseAfterTheLeaveFrameEndsTheClientOnceClosed) {
    HallTable t;
    t.Admit();
    t.hall->Send(0x400);
    ASSERT_TRUE(WaitUntil([&] { return t.table->pause().Running(); }));
    t.hall->Close();
    WaitUntil([] { return false; }, 100);
    EXPECT_EQ(t.terminations, 0) << "still at the table";
    // As the pause's timer runs it: the end unwinds to the event's entry.
    t.table->Guarded([&] { t.table->pause().timer.Fire(); });
    EXPECT_EQ(t.terminations, 1);
}

} // namespace
} // namespace drovash
