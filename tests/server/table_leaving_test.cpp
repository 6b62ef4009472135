// Players leaving and the table closing, as the other players' clients read it:
// the player-left frame between hands, the table-status frame when a hand
// cannot go on, and the table-closed notice.

#include "server/hand_driver.h"
#include "server/table_fixture.h"

#include "protocol/gbk_text.h"
#include "protocol/outbound_frames.h"

#include <ostream>
#include <set>

namespace drovash::server {
namespace {

// Uses at(), so an index of -1 from a failed Find, cast to size_t, throws instead of reading past
// the vector.
const Frame &At(const ScriptedPlayer &p, int index) {
    return p.Frames().at(static_cast<std::size_t>(index));
}

// Everything the table sent a player before relaying this chat line has arrived
// once the relay has, so that a test can say what did not come.
void Barrier(ScriptedPlayer &speaker, std::initializer_list<ScriptedPlayer *> listeners) {
    // Each listener's frame count is taken before the chat is sent, so WaitFor looks only at
    // frames that arrive after it.
    std::vector<std::size_t> from;
    for (ScriptedPlayer *p : listeners)
        from.push_back(p->Frames().size());
    speaker.Send(BuildChatFrame(0, 0));
    std::size_t i = 0;
    for (ScriptedPlayer *p : listeners)
        ASSERT_TRUE(p->WaitFor(ServerCommand::Chat, from[i++])) << p->Account();
}

// One way of leaving: between or during a hand, and by the leave frame or by dropping the socket.
struct LeaveCase {
    const char *name;
    bool duringHand;
    bool byDroppedConnection; // else by the leave frame
};

// gtest prints a case by this name in test names and failure messages instead of dumping its raw
// bytes.
void PrintTo(const LeaveCase &c, std::ostream *os) {
    *os << c.name;
}

class ServerLeavingTest : public ServerTableTest,
                          public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ServerLeavingTest, TheOthersHearTheFrameTheirClientReads) {
    const LeaveCase &c = GetParam();
    // The window is set in seconds, while the test steps the clock in milliseconds up to just
    // short of it.
    constexpr int kReconnectSeconds = 30;
    TableOptions options = QuickTable(1);
    options.reconnectSeconds = kReconnectSeconds;
    Open(options);
    ScriptedPlayer &alice = Join("alice");
    ScriptedPlayer &bob = Join("bob");
    ASSERT_TRUE(testing::WaitUntil([&] { return bob.Seat() == 1; })); // the computer sits at 2
    // Both humans ready with their seat bits. The computer is ready from the start, so a Deal
    // frame means the hand is running.
    if (c.duringHand) {
        alice.Send(BuildReadyFrame(1));
        bob.Send(BuildReadyFrame(2));
        ASSERT_TRUE(alice.WaitFor(ServerCommand::Deal));
    }
    // Only frames from here on are searched for the news of bob leaving.
    const std::size_t from = alice.Frames().size();

    if (!c.byDroppedConnection) {
        // The argument is bob's seat bit, 2.
        bob.Send(BuildLeaveFrame(2));
    } else {
        bob.Drop();
        ASSERT_TRUE(testing::WaitUntil(
            [&] { return Logged(c.duringHand ? "dropped during a hand" : "(bob) leaves"); }));
        if (c.duringHand) {
            // Until the time to come back runs out the hand waits for bob.
            Advance(kReconnectSeconds * 1000 - 1);
            Barrier(alice, {&alice});
            EXPECT_EQ(alice.Find(ServerCommand::TableStatus, from), -1);
            EXPECT_TRUE(server_->Engine().HandRunning());
            Advance(1);
        }
    }

    if (c.duringHand) {
        // A departure during a hand reaches the others as TableStatus with sub-code
        // LeftDuringHand, not as PlayerLeft.
        ASSERT_TRUE(alice.WaitFor(ServerCommand::TableStatus, from, StatusSubCode::LeftDuringHand));
        const Frame &status =
            At(alice, alice.Find(ServerCommand::TableStatus, from, StatusSubCode::LeftDuringHand));
        EXPECT_EQ(status[6], 1 | 4) << "the seats still at the table: alice's and the computer's";
    } else {
        ASSERT_TRUE(alice.WaitFor(ServerCommand::PlayerLeft, from));
        const Frame &left = At(alice, alice.Find(ServerCommand::PlayerLeft, from));
        // The name is read as ASCII from byte 16, 16 bytes long. Byte 19 (16 + 3), just past the
        // three letters of "bob", must be zero.
        EXPECT_EQ(ReadAsciiText(left, {16, 16}), "bob");
        EXPECT_EQ(left[16 + 3], 0);
    }
    // After the barrier no earlier frame can still be in flight, so finding none of the other kind
    // shows that only one frame was sent.
    Barrier(alice, {&alice});
    EXPECT_EQ(
        alice.Find(c.duringHand ? ServerCommand::PlayerLeft : ServerCommand::TableStatus, from), -1)
        << "one frame tells of one departure";
    EXPECT_FALSE(server_->Engine().HandRunning());
    EXPECT_EQ(server_->Engine().ProfileAt(1), nullptr) << "bob's seat is free again";
}

// The four cases cover each mix of when (between or during a hand) and how (leave frame or drop).
// The last lambda gives each case its readable name.
INSTANTIATE_TEST_SUITE_P(
    Ways, ServerLeavingTest,
    ::testing::Values(LeaveCase{"LeaveFrameBetweenHands", false, false},
                      LeaveCase{"DroppedBetweenHands", false, true},
                      LeaveCase{"LeaveFrameDuringAHand", true, false},
                      LeaveCase{"DroppedDuringAHandAndNotBackInTime", true, true}),
    [](const ::testing::TestParamInfo<LeaveCase> &info) { return std::string(info.param.name); });

// Starting with 50 coins against a room base of 100, readying brings a frame with command 16 and
// sub-code 3 whose byte 6 is 1, alice's seat bit, and no frame with command 1 ever arrives.
TEST_F(ServerTableTest, APlayerWhoCannotCoverTheBaseIsTold) {
    TableOptions options = QuickTable(2);
    options.startingCoins = 50;
    options.roomBase = 100;
    Open(options);
    ScriptedPlayer &alice = Join("alice");
    alice.Send(BuildReadyFrame(1));
    ASSERT_TRUE(alice.WaitFor(16, 0, 3));
    EXPECT_EQ(alice.Frames()[static_cast<std::size_t>(alice.Find(16, 0, 3))][6], 1);
    EXPECT_EQ(alice.Find(1), -1) << "no hand was dealt";
}

// The ready time would make a short player ready at every tick, and each
// time the hand could not start; the player hears of it once, and again only
// on readying by hand.
TEST_F(ServerTableTest, TheReadyTimeTellsAShortPlayerOnce) {
    TableOptions options = QuickTable(2);
    options.startingCoins = 50;
    options.roomBase = 100;
    options.readySeconds = 1;
    Open(options);
    ScriptedPlayer &alice = Join("alice");
    // Counts alice's TableStatus frames with CoinShortage at byte 15, calling Find again from one
    // past each hit.
    const auto told = [&] {
        int count = 0;
        for (int i = alice.Find(ServerCommand::TableStatus); i >= 0;
             i = alice.Find(ServerCommand::TableStatus, static_cast<std::size_t>(i) + 1))
            count += At(alice, i)[15] == StatusSubCode::CoinShortage;
        return count;
    };
    // Twenty steps of 500 ms make ten seconds, ten times the one-second ready time.
    for (int second = 0; second < 20; ++second)
        Advance(500);
    Barrier(alice, {&alice});
    // Only one notice arrives, though the ready time fired again and again.
    EXPECT_EQ(told(), 1);
    const std::size_t from = alice.Frames().size();
    // Readying by hand is what brings a second notice.
    alice.Send(BuildReadyFrame(1));
    ASSERT_TRUE(alice.WaitFor(ServerCommand::TableStatus, from, StatusSubCode::CoinShortage));
    for (int second = 0; second < 20; ++second)
        Advance(500);
    Barrier(alice, {&alice});
    // After ten more seconds there are still only two notices, and no hand has started.
    EXPECT_EQ(told(), 2);
    EXPECT_FALSE(server_->Engine().HandRunning());
}

TEST_F(ServerTableTest, ASettlementThatLeavesPlayersShortIsFollowedByTheirShortage) {
    TableOptions options = QuickTable(0);
    options.roomBase = 100;
    options.startingCoins = 100; // whoever loses a hand pays all of it
    Open(options);
    const std::array<ScriptedPlayer *, kSeats> bySeat = JoinBySeat({"alice", "bob", "carol"});
    for (ScriptedPlayer *p : bySeat)
        ASSERT_NE(p, nullptr);
    std::array<std::size_t, kSeats> from{};
    for (int seat = 0; seat < kSeats; ++seat) {
        from[static_cast<std::size_t>(seat)] =
            bySeat[static_cast<std::size_t>(seat)]->Frames().size();
        // Frame counts are taken before each ready is sent, so the driver reads only this hand's
        // frames. Each player readies with its own seat bit.
        bySeat[static_cast<std::size_t>(seat)]->Send(BuildReadyFrame(SeatBitOf(seat)));
    }
    HandRecord record;
    ASSERT_TRUE(HandDriver(bySeat, 0).Play(from, record));

    // The losers, read from the settlement as a client reads it.
    std::multiset<int> shortSeats;
    // In entry c, a loser has a sign byte at 216 + c of zero and a nonzero change at 220 + 8c; its
    // seat bit sits at 184 + c. For example, a loser in entry 1 has byte 217 at zero and a nonzero
    // word at 228.
    const Frame &settlement = *record.settlement[0];
    for (std::size_t c = 0; c < kSeats; ++c)
        if (settlement[216 + c] == 0 && ReadU32(settlement, 220 + 8 * c) != 0)
            shortSeats.insert(settlement[184 + c]);
    ASSERT_FALSE(shortSeats.empty()) << "a hand always has a loser";

    // A chat from seat 0 to all three flushes everything sent before it.
    Barrier(*bySeat[0], {bySeat[0], bySeat[1], bySeat[2]});
    for (ScriptedPlayer *p : bySeat) {
        SCOPED_TRACE(p->Account());
        const int settledAt = p->Find(ServerCommand::Settlement);
        std::multiset<int> told;
        for (int i = p->Find(ServerCommand::TableStatus); i >= 0;
             i = p->Find(ServerCommand::TableStatus, static_cast<std::size_t>(i) + 1)) {
            // Every TableStatus frame here is a shortage notice, sent after the settlement, with
            // the short seat's bit at byte 6.
            EXPECT_EQ(At(*p, i)[15], StatusSubCode::CoinShortage);
            EXPECT_GT(i, settledAt);
            told.insert(At(*p, i)[6]);
        }
        // A multiset is used, so a seat told of twice, or a seat that never lost, makes the two
        // differ.
        EXPECT_EQ(told, shortSeats);
    }
    EXPECT_FALSE(server_->Engine().HandRunning());
}

TEST_F(ServerTableTest, ClosingTheTableTellsEveryPlayer) {
    Open(QuickTable(1));
    bool closed = false;
    // The callback sets a flag that the end of the test waits for.
    server_->Closed = [&] { closed = true; };
    ScriptedPlayer &alice = Join("alice");
    ScriptedPlayer &bob = Join("bob");
    // Each player should receive a frame with command 22 carrying this text as mixed text from
    // byte 16, up to 200 bytes, and then be disconnected.
    server_->CloseTable(QString::fromUtf16(u"服务器维护"));
    for (ScriptedPlayer *p : {&alice, &bob}) {
        ASSERT_TRUE(p->WaitFor(22));
        const Frame &closedFrame = p->Frames()[static_cast<std::size_t>(p->Find(22))];
        EXPECT_EQ(ReadMixedText(closedFrame, {16, 200}, LastLeadByte::TakeAlone),
                  QString::fromUtf16(u"服务器维护"));
        EXPECT_TRUE(testing::WaitUntil([p] { return !p->IsConnected(); }));
    }
    EXPECT_TRUE(testing::WaitUntil([&] { return closed; }));
}

TEST_F(ServerTableTest, ClosesItselfAfterTheSetNumberOfHands) {
    TableOptions options = QuickTable(2);
    options.closeAfterHands = 2;
    Open(options);
    bool closed = false;
    server_->Closed = [&] { closed = true; };
    ScriptedPlayer &alice = Join("alice");
    std::size_t from = 0;
    for (int hand = 1; hand <= 2; ++hand) {
        SCOPED_TRACE(hand);
        from = alice.Frames().size();
        alice.Send(BuildReadyFrame(1));
        HandRecord record;
        // Only alice is human. The two null entries are the computer seats, and their frame counts
        // are 0.
        ASSERT_TRUE(HandDriver({&alice, nullptr, nullptr}, 0).Play({from, 0, 0}, record));
        // After hand 1, a barrier shows that no TableClosed frame has come and that Closed has not
        // fired, so the close waits for the second settlement.
        if (hand == 1) {
            Barrier(alice, {&alice});
            EXPECT_EQ(alice.Find(ServerCommand::TableClosed), -1) << "closed a hand early";
            EXPECT_FALSE(closed);
        }
    }
    ASSERT_TRUE(alice.WaitFor(ServerCommand::TableClosed, from));
    const int closedAt = alice.Find(ServerCommand::TableClosed, from);
    EXPECT_GT(closedAt, alice.Find(ServerCommand::Settlement, from));
    // The closing text is options.closeNotice, which QuickTable leaves at its default.
    EXPECT_EQ(ReadMixedText(At(alice, closedAt), {16, 200}, LastLeadByte::TakeAlone),
              QString::fromStdU16String(options.closeNotice));
    EXPECT_TRUE(testing::WaitUntil([&] { return !alice.IsConnected(); }));
    EXPECT_TRUE(testing::WaitUntil([&] { return closed; }));
    EXPECT_EQ(server_->Engine().HandsSettled(), 2);

    // A closed table turns newcomers away without a reply.
    ScriptedPlayer late(server_->Port(), "late");
    ASSERT_TRUE(late.IsConnected());
    late.SendLogin();
    EXPECT_TRUE(testing::WaitUntil([&] { return !late.IsConnected(); }));
    EXPECT_TRUE(late.Frames().empty());
}

} // namespace
} // namespace drovash::server
