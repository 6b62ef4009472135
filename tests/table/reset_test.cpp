#include "table/reset.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

TEST(ResetTable, PlacesTheAnchorsAtTheTableScale) {
    HandlerFixture f;
    f.state.UnitX = f.state.UnitY = 0.78125f;
    ResetTable(f.context);
    EXPECT_EQ(f.state.Player[0].HandX, 391); // 500 x 0.78125 = 390.6
    EXPECT_EQ(f.state.Player[1].HandY, 219);
    EXPECT_EQ(f.state.Player[2].HandX, 625);
    EXPECT_EQ(f.state.HandTop, 441);
}

TEST(ResetTable, ClearsTheHandsPlaysAndFlags) {
    HandlerFixture f;
    f.state.BaseScore = 30;
    f.state.DealDone = false;
    f.state.OpeningTurn = false;
    f.state.ShownPlay[1][20] = 3;
    f.state.PlayedSlot = {4, 5};
    f.state.WordView = 2;
    f.state.Player[2].Cards[7] = {0x1234, 7};
    f.state.Player[2].CardCount = 8;
    f.state.Player[1].IsLandlord = true;
    f.state.CoinChange[0] = -50;
    f.state.WildCard = 0x0901;
    f.state.InHand = true;
    f.state.SeatInfoCount = 4;
    f.state.Player[1].UserId = u"bob"_qs;
    ResetTable(f.context);
    ClearSeats(f.state);
    const TableState once = f.state;
    EXPECT_EQ(f.state.BaseScore, 0);
    EXPECT_TRUE(f.state.DealDone);
    EXPECT_TRUE(f.state.OpeningTurn);
    EXPECT_EQ(f.state.ShownPlay[1][20], 0);
    EXPECT_EQ(f.state.PlayedSlot, (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_EQ(f.state.Player[2].Cards[7].Ctrl, -1);
    EXPECT_EQ(f.state.Player[2].Cards[7].Code, 0x1234u) << "codes stay";
    EXPECT_EQ(f.state.Player[2].CardCount, 0);
    EXPECT_FALSE(f.state.Player[1].IsLandlord);
    EXPECT_EQ(f.state.CoinChange[0], 0);
    EXPECT_EQ(f.state.WildCard, -1);
    EXPECT_EQ(f.state.EmptiedView, -1);
    EXPECT_FALSE(f.state.InHand);
    EXPECT_EQ(f.state.SeatInfoCount, 0);
    EXPECT_EQ(f.state.Player[1].UserId, u"bob"_qs) << "the players stay seated";

    ResetTable(f.context);
    ClearSeats(f.state);
    EXPECT_EQ(f.state.HandTop, once.HandTop);
    EXPECT_EQ(f.state.Player[0].HandX, once.Player[0].HandX);
    EXPECT_EQ(f.state.WildCard, once.WildCard);
}

TEST(ClearSeatsAndQueues, DropsTheFramesOfTheOldHand) {
    HandlerFixture f;
    f.socket.DataArrival = [&](QByteArrayView bytes) { f.connection.DataArrival(bytes); };
    f.socket.Deliver(QByteArray(300, '\1'));
    f.connection.SendCommand(CommandFrame(7));
    ClearSeatsAndQueues(f.state, f.connection.rings);
    EXPECT_EQ(f.connection.rings.UnreadBytes(), 0);
    EXPECT_EQ(f.connection.rings.QueuedBytes(), 0);
    f.socket.Deliver(QByteArray(272, '\2'));
    Frame frame;
    ASSERT_TRUE(f.connection.rings.TakeFrame(frame));
    EXPECT_EQ(frame[0], 2) << "new bytes start on the frame grid again";
}

} // namespace
} // namespace drovash
