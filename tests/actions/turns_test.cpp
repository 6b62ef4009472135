/*
 * Feeds hand-built server frames to HandleBidding and HandlePlayFrame and checks the fixture's
 * state, the form's widgets and the queued sounds. The Bidding and PlayFrame helpers start from an
 * all-zero frame and set only the bytes these handlers read in the tests. A bidding frame's
 * sub-code at byte 15 selects the case: 0 reports a bid, 1 names the landlord with the bottom
 * cards, and 2 is the frame the tests treat as the first-bidder frame. A play frame names the seat
 * that acted and the seat that acts next.
 */
#include "actions/selection.h"
#include "display/picture_box.h"
#include "hand_fixture.h"
#include "table/turns.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace drovash {
namespace {

// Byte 3 is 4, the seat bit goes at byte 6, the bid at byte 11 and the sub-code at byte 15, plus a
// fixed 2 at byte 117.
Frame Bidding(std::uint8_t subCode, std::uint8_t seat, std::uint8_t bid = 0) {
    Frame frame{};
    frame[3] = 4;
    frame[6] = seat;
    frame[11] = bid;
    frame[15] = subCode;
    frame[117] = 2;
    return frame;
}

// Byte 3 is 6, with the acting seat at byte 6, the next seat at byte 11, the new-round flag at
// byte 15 and a card count at byte 17.
Frame PlayFrame(std::uint8_t seat, std::uint8_t next, bool newRound, std::uint8_t count = 0) {
    Frame frame{};
    frame[3] = 6;
    frame[6] = seat;
    frame[11] = next;
    frame[15] = newRound ? 1 : 0;
    frame[17] = count;
    return frame;
}

// Seat bits: local 2, left 4, right 1.
TEST(Bidding, ABidOfTenOnTheLeftOffersOnlyHigherBidsToUs) {
    HandFixture f;
    f.state.Profile[1].Male = 1;
    // Seat bit 4 is mapped to view 1, the left player, whose bubble and voice then carry the
    // report.
    f.state.Player[1].Seat = 4;
    // A reported bid of 10 becomes the base score. Of the four bid buttons only button 0 is
    // hidden, leaving the higher bids, and the 20-second bid countdown starts.
    HandleBidding(f.context, Bidding(0, 4, 10));
    EXPECT_EQ(f.state.BaseScore, 10);
    EXPECT_FALSE(f.form.btnJiaofen[0]->isVisible());
    EXPECT_TRUE(f.form.btnJiaofen[1]->isVisible());
    EXPECT_TRUE(f.form.btnJiaofen[2]->isVisible());
    EXPECT_TRUE(f.form.btnJiaofen[3]->isVisible());
    EXPECT_TRUE(f.state.MyBidTurn);
    EXPECT_TRUE(f.state.TaskOn[7]);
    EXPECT_EQ(f.state.Countdown, 20);
    EXPECT_EQ(f.form.Number->text(), u"20"_qs);
    EXPECT_TRUE(f.form.Speak[1]->isVisible()) << "the 10 bubble on the left";
    EXPECT_EQ(f.roles.sounds, QStringList{u"v3zop3010302.wav@1"_qs});
}

TEST(Bidding, OurOwnBidReportedTakesOurButtonsAway) {
    HandFixture f;
    // Sub-code 2 for the local seat, bit 2, shows every bid button.
    HandleBidding(f.context, Bidding(2, 2));
    ASSERT_TRUE(f.form.btnJiaofen[3]->isVisible());
    // A bid reported for our own seat ends our bid turn and hides all four buttons, even though we
    // never pressed one.
    HandleBidding(f.context, Bidding(0, 2, 0)); // the server bid for us
    EXPECT_FALSE(f.state.MyBidTurn);
    for (PictureBox *button : f.form.btnJiaofen)
        EXPECT_FALSE(button->isVisible());
}

TEST(Bidding, TheFirstBidderFrameLeavesTheBaseScore) {
    HandFixture f;
    // The bid byte of 30 is ignored for sub-code 2, so the base score stays 0.
    HandleBidding(f.context, Bidding(2, 2, 30));
    EXPECT_EQ(f.state.BaseScore, 0);
    for (PictureBox *button : f.form.btnJiaofen)
        EXPECT_TRUE(button->isVisible());
    // The same sub-code for the right seat turns the play clock off and sets TaskOn[6].
    HandleBidding(f.context, Bidding(2, 1, 30));
    EXPECT_FALSE(f.state.PlayClock);
    EXPECT_TRUE(f.state.TaskOn[6]);
}

TEST(Bidding, ALocalLandlordTakesTheBottomCardsAndResorts) {
    HandFixture f;
    f.Deal({Card(5, 1, 1), Card(7, 2, 2), Card(9, 4, 3)});
    Frame frame = Bidding(1, 2, 30);
    // The four bottom cards are 32-bit codes at bytes 16, 20, 24 and 28.
    WriteU32(frame, 16, Card(16, 1, 10));
    WriteU32(frame, 20, Card(4, 2, 11));
    WriteU32(frame, 24, Card(12, 4, 12));
    WriteU32(frame, 28, Card(6, 8, 13));
    // Sub-code 1 naming seat 2 makes us the landlord. The three dealt cards plus the four bottom
    // cards give 7, and the hand is re-sorted.
    HandleBidding(f.context, frame);
    EXPECT_EQ(f.state.BaseScore, 30);
    EXPECT_EQ(f.state.LandlordView, 0);
    EXPECT_TRUE(f.state.Player[0].IsLandlord);
    EXPECT_EQ(f.state.Player[0].CardCount, 7);
    // Bits 8 to 15 of a card code hold the first Card argument, which is 16 for the bottom card
    // that sorts first.
    EXPECT_EQ((f.state.Player[0].Cards[0].Code >> 8) & 0xFF, 16u) << "the 3 leads after the sort";
    EXPECT_TRUE(f.form.imgDizhu->isVisible());
    EXPECT_EQ(f.form.imgDizhu->pos(), QPoint(130, 610));
    EXPECT_EQ(f.form.lblDifen->text(), u"30"_qs);
    EXPECT_FALSE(f.form.imgDipai[0]->pixmap().isNull());
}

TEST(Bidding, CardsRaisedDuringTheBiddingStayRaisedWhenWeTakeTheBottom) {
    HandFixture f;
    f.Deal({Card(5, 1, 1), Card(7, 2, 2), Card(9, 4, 3)});
    // Position 1 holds Card(7, 2, 2) before the bottom cards arrive.
    f.Raise({1});
    Frame frame = Bidding(1, 2, 30);
    for (std::size_t c = 0; c < 4; ++c)
        WriteU32(frame, 16 + 4 * c, Card(10 + static_cast<int>(c), 1, 10 + static_cast<int>(c)));
    HandleBidding(f.context, frame);
    const PlayerSeat &local = f.state.Player[0];
    ASSERT_EQ(local.CardCount, 7);
    // The sort moves cards, so raised state is checked per card code, not per position. Only the
    // seven that was raised may be up, wherever it lands.
    for (int i = 0; i < local.CardCount; ++i) {
        const CardSlot &slot = local.Cards[static_cast<std::size_t>(i)];
        EXPECT_EQ(IsRaised(f.context, slot.Ctrl), slot.Code == Card(7, 2, 2)) << "position " << i;
    }
}

TEST(Bidding, AnOpponentLandlordsFanGrowsByFour) {
    HandFixture f;
    // The right player holds 16 cards. Naming seat 1 as landlord adds the four bottom cards: 16 +
    // 4 = 20.
    f.state.Player[2].CardCount = 16;
    HandleBidding(f.context, Bidding(1, 1, 20));
    EXPECT_EQ(f.state.LandlordView, 2);
    EXPECT_EQ(f.state.Player[2].CardCount, 20);
    // The landlord's fan picture is resized to match the larger hand.
    EXPECT_EQ(f.form.shanImage[1]->size(), QSize(215, 148));
    EXPECT_TRUE(f.form.Speak[2]->isVisible());
    EXPECT_EQ(f.form.imgDizhu->pos(), QPoint(700, 100));
}

TEST(PlayFrame, OurFreeLeadHidesThePassButton) {
    HandFixture f;
    f.Deal({Card(5, 1, 1)});
    f.state.LastPlayKind = 3;
    // Seat 1 played, the next seat is ours and a new round starts. We lead freely, so the last
    // play kind resets to 0.
    HandlePlayFrame(f.context, PlayFrame(1, 2, /*newRound=*/true));
    EXPECT_EQ(f.state.LastPlayKind, 0);
    EXPECT_TRUE(f.form.Operation[0]->isVisible());
    EXPECT_TRUE(f.form.Operation[1]->isVisible());
    // Only Operation[2] is hidden on a lead, and Operation[0] moves to x = 544.
    EXPECT_FALSE(f.form.Operation[2]->isVisible());
    EXPECT_EQ(f.form.Operation[0]->x(), 544);
    EXPECT_TRUE(f.state.MyPlayTurn);
    EXPECT_TRUE(f.state.PlayOpen);
    EXPECT_TRUE(f.state.PlayClock);
    // The turn countdown starts from the configured turn time.
    EXPECT_EQ(f.state.Countdown, f.state.TurnTime);
}

TEST(PlayFrame, TheOpeningPassShowsNoWord) {
    HandFixture f;
    // A fresh fixture starts in the opening turn.
    ASSERT_TRUE(f.state.OpeningTurn);
    // The first pass of the opening turn shows no speech bubble and plays no sound.
    HandlePlayFrame(f.context, PlayFrame(4, 1, false));
    EXPECT_FALSE(f.form.Speak[1]->isVisible());
    EXPECT_TRUE(f.roles.sounds.isEmpty());
    // A second pass by the left seat shows the left bubble and plays the pass sound.
    HandlePlayFrame(f.context, PlayFrame(4, 1, false));
    EXPECT_TRUE(f.form.Speak[1]->isVisible()) << "a later pass is shown";
    EXPECT_EQ(f.roles.sounds, QStringList{u"sys080.wav"_qs});
}

} // namespace
} // namespace drovash
