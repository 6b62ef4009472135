/*
 * Tests the table reset. ResetTable rescales the seat anchors to the table's unit size and clears
 * the last hand's state and windows, and ClearSeats follows it here. ClearSeatsAndQueues also
 * empties the connection's send and receive rings. Each test builds a HandlerFixture, sets state
 * by hand, runs the reset through the fixture's context and reads state and form back. Resetting
 * twice must give the same layout, and bytes of a frame still arriving must survive the reset so
 * later frames come out whole.
 */
#include "display/picture_box.h"
#include "table/reset.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace drovash {
namespace {

TEST(ResetTable, PlacesTheAnchorsAtTheTableScale) {
    HandlerFixture f;
    // Both units are set so the anchors below come out scaled; the expected values are the scaled
    // products, rounded.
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
    // The form is shown first because a child of a hidden window reports isVisible false whatever
    // its own flag, so the visibility checks after the reset would pass without the reset doing
    // anything.
    f.form.show();
    for (int v : {1, 2})
        f.form.Speak[static_cast<std::size_t>(v)]->show();
    ResetTable(f.context);
    EXPECT_FALSE(f.form.Speak[1]->isVisible()) << "the left player's word";
    EXPECT_FALSE(f.form.Speak[2]->isVisible()) << "the right player's word";
    EXPECT_EQ(f.roles.events, (std::vector<std::string>{"HideTalkWindow", "HideSettingsWindow"}))
        << "the history and the sound settings leave; the phrases stay";
    // The checks below cover ResetTable and ClearSeats together, run in that order.
    ClearSeats(f.state);
    // A copy after one reset; resetting the same state again must land on the same anchors and
    // wild card.
    const TableState once = f.state;
    EXPECT_EQ(f.state.BaseScore, 0);
    EXPECT_TRUE(f.state.DealDone);
    EXPECT_TRUE(f.state.OpeningTurn);
    EXPECT_EQ(f.state.ShownPlay[1][20], 0);
    EXPECT_EQ(f.state.PlayedSlot, (std::array<std::int16_t, 2>{0, 0}));
    // Ctrl -1 marks a slot with no card image, while the slot's code is left in place.
    EXPECT_EQ(f.state.Player[2].Cards[7].Ctrl, -1);
    EXPECT_EQ(f.state.Player[2].Cards[7].Code, 0x1234u) << "codes stay";
    EXPECT_EQ(f.state.Player[2].CardCount, 0);
    EXPECT_FALSE(f.state.Player[1].IsLandlord);
    EXPECT_EQ(f.state.CoinChange[0], 0);
    EXPECT_EQ(f.state.WildCard, kNoWildCard);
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

// Whole frames of the old hand go; a frame still arriving keeps its bytes, so
// it and every frame after it come out whole.
TEST(ClearSeatsAndQueues, DropsWholeFramesAndKeepsTheFrameStillArriving) {
    // Every byte of the frame is n, including the header CommandFrame wrote, so a frame stitched
    // from two sources shows mixed bytes.
    const auto numbered = [](std::uint8_t n) {
        Frame frame = CommandFrame(n);
        frame.fill(n);
        return QByteArray(reinterpret_cast<const char *>(frame.data()), FrameSize);
    };
    struct Case {
        const char *name;
        int held; // bytes unread when the reset comes
        std::vector<int> taken;
    };
    // The cases take a frame to be 272 bytes: with 372 held, the first frame is whole and 100
    // bytes of the second have arrived.
    for (const Case &c : {Case{"nothing held", 0, {2, 3}}, Case{"part of a frame", 100, {2, 3}},
                          Case{"a frame and a part", 272 + 100, {2, 3}}}) {
        SCOPED_TRACE(c.name);
        HandlerFixture f;
        // Routes bytes the fake socket delivers into the connection's receive path.
        f.socket.DataArrival = [&](QByteArrayView bytes) { f.connection.DataArrival(bytes); };
        const QByteArray stream = c.held > 272 ? numbered(1) + numbered(2) : numbered(2);
        f.socket.Deliver(stream.left(c.held));
        // Queues an outgoing frame so the reset has something to drop on the send side too.
        f.connection.SendCommand(CommandFrame(7));

        // In the last case frame 1 is dropped and frame 2's first 100 bytes stay, so the rest
        // delivered next completes frame 2 and frame 3 follows.
        ClearSeatsAndQueues(f.state, f.connection.rings);
        EXPECT_EQ(f.connection.rings.QueuedBytes(), 0);

        f.socket.Deliver(stream.mid(c.held) + numbered(3));
        std::vector<int> taken;
        Frame frame;
        while (f.connection.rings.TakeFrame(frame)) {
            EXPECT_TRUE(std::all_of(frame.begin(), frame.end(),
                                    [&](std::uint8_t b) { return b == frame[0]; }))
                << "frame " << int(frame[0]) << " came out torn";
            taken.push_back(frame[0]);
        }
        EXPECT_EQ(taken, c.taken);
        // No bytes may stay half read after the last frame.
        EXPECT_EQ(f.connection.rings.UnreadBytes(), 0);
    }
}

} // namespace
} // namespace drovash
