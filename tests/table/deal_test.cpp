/*
 * Drives the deal animation through the dispatcher with a hand-stepped clock and flight timer, and
 * checks the card flight, the final hand order and layout, the card backs, a second deal and a bad
 * card code. DealFixture puts the real DealAnimation behind the dispatcher's deal family and makes
 * each Fire of the flight timer tick it, so cards move only when a test advances the clock and
 * fires. The finish callback first sets done and then returns control to the dispatcher, which the
 * tests expect to release the held pump.
 */
#include "display/picture_box.h"
#include "support/table_fixture.h"
#include "table/deal.h"
#include "table/reset.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

struct DealFixture : HandlerFixture {
    DealAnimation deal{context};
    bool done = false;

    DealFixture() {
        // The form is laid out and shown before the reset so that isVisible on the card boxes can
        // report true at all, and the seats are cleared so every deal starts from an empty hand.
        LayOut();
        form.show();
        ResetTable(context);
        ClearSeats(state);
        trmMovePai.Tick = [this] { deal.Tick(); };
        // Wrapping finish keeps the dispatcher's own completion work while recording that the
        // animation has ended.
        dispatcher.families.HandleDeal = [this](const Frame &frame, std::function<void()> finish) {
            deal.Start(frame, [this, finish] {
                done = true;
                finish();
            });
        };
    }

    // Steps the flight timer 20 ms at a time until the deal is over.
    int StepsUntilDone(int limit = 2000) {
        // Returns how many 20 ms steps ran before done was seen: 0 if it was already set, -1 after
        // limit steps; callers assert a positive count, so a deal that ends at once or never ends
        // both fail.
        for (int i = 0; i < limit; ++i) {
            if (done)
                return i;
            clock.Advance(0.02);
            trmMovePai.Fire();
        }
        return -1;
    }
};

TEST(Deal, CardsFlyDownRightAndLeftOneByOne) {
    DealFixture f;
    // Dispatching holds the pump and puts all sixteen cards in the local hand at once, while only
    // the dealer and moving-card boxes are on screen.
    f.Dispatch(testing::DealFrame());
    EXPECT_TRUE(f.pump.Held());
    EXPECT_EQ(f.state.Player[0].CardCount, 16);
    EXPECT_FALSE(f.state.DealDone);
    EXPECT_TRUE(f.form.ImgFaPai->isVisible());
    EXPECT_TRUE(f.form.imgCardMove->isVisible());
    EXPECT_FALSE(f.form.cardImage0[0]->isVisible());

    // The first card lands after one step down (145 + 300 passes 415).
    f.clock.Advance(0.05);
    f.trmMovePai.Fire();
    EXPECT_TRUE(f.form.cardImage0[0]->isVisible());
    EXPECT_FALSE(f.form.cardImage0[1]->isVisible());
    EXPECT_EQ(f.form.cardImage0[0]->y(), f.state.HandTop);

    // After the first card, the remaining flight runs to its end, and the timer must be stopped.
    const int steps = f.StepsUntilDone();
    ASSERT_GT(steps, 0);
    EXPECT_TRUE(f.state.DealDone);
    EXPECT_FALSE(f.pump.Held());
    EXPECT_FALSE(f.trmMovePai.IsActive());
}

TEST(Deal, EndsWithASortedHandFansAndFaceDownBottomCards) {
    DealFixture f;
    f.Dispatch(testing::DealFrame());
    ASSERT_GT(f.StepsUntilDone(), 0);
    // The hand in rank order, highest first: J, J, 10, 10, ... 4, 4.
    const auto &cards = f.state.Player[0].Cards;
    // Compares the rank byte, bits 8 to 15 of each code, pairwise; the two cards of equal rank
    // from suits 1 and 2 may sit in either order.
    for (int i = 0; i + 1 < 16; ++i)
        EXPECT_GE((cards[static_cast<std::size_t>(i)].Code >> 8) & 0xFF,
                  (cards[static_cast<std::size_t>(i + 1)].Code >> 8) & 0xFF);
    // Each card's control index follows its sorted position, and every hand box is visible.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(cards[static_cast<std::size_t>(i)].Ctrl, i);
        EXPECT_TRUE(f.form.cardImage0[static_cast<std::size_t>(i)]->isVisible());
    }
    // The boxes are laid out strictly left to right.
    for (int i = 0; i + 1 < 16; ++i)
        EXPECT_LT(f.form.cardImage0[static_cast<std::size_t>(i)]->x(),
                  f.form.cardImage0[static_cast<std::size_t>(i + 1)]->x());
    EXPECT_EQ(f.state.Player[1].CardCount, 16);
    EXPECT_EQ(f.state.Player[2].Cards[19].Ctrl, 19);
    for (PictureBox *fan : f.form.shanImage) {
        EXPECT_TRUE(fan->isVisible());
        EXPECT_EQ(fan->size(), QSize(213, 144)) << "the sixteen-card fan";
    }
    for (PictureBox *bottom : f.form.imgDipai)
        EXPECT_TRUE(bottom->isVisible());
    for (PictureBox *box :
         {f.form.ImgFaPai, f.form.imgCardMove, f.form.imgCard[1], f.form.imgCard[2]})
        EXPECT_FALSE(box->isVisible());
}

TEST(Deal, ADealAgainStartsFromAnEmptyHand) {
    DealFixture f;
    f.Dispatch(testing::DealFrame());
    ASSERT_GT(f.StepsUntilDone(), 0);
    // done has to be cleared by hand, or StepsUntilDone would return 0 at once and the assert
    // would fail.
    f.done = false;
    f.Dispatch(testing::DealFrame()); // every seat passed: the cards are dealt again
    ASSERT_GT(f.StepsUntilDone(), 0);
    EXPECT_EQ(f.state.Player[0].CardCount, 16);
}

TEST(Deal, RichPlayersGetTheDarkBacks) {
    DealFixture f;
    // 10000 coins on the local profile switch the fans and bottom cards to other pictures and give
    // seat 1's fan a larger size.
    f.state.Profile[0].Coins = 10000;
    f.Dispatch(testing::DealFrame());
    ASSERT_GT(f.StepsUntilDone(), 0);
    EXPECT_EQ(f.form.shanImage[0]->pixmap().cacheKey(),
              f.pictures.Picture(f.ids.FanPicId[35]).cacheKey());
    EXPECT_EQ(f.form.imgDipai[0]->pixmap().cacheKey(),
              f.pictures.Picture(f.ids.FanPicId[20]).cacheKey());
    EXPECT_EQ(f.form.shanImage[1]->size(), QSize(229, 159));
}

TEST(Deal, ACardNoDeckHoldsHandsTheTableBack) {
    DealFixture f;
    Frame frame = testing::DealFrame();
    // Bytes 16 to 19 hold the first card code, low byte first, so byte 17 is its rank byte.
    frame[17] = 2; // rank 2 does not exist
    f.Dispatch(frame);
    // The bad code restores the hall, yet the animation is still expected to finish.
    EXPECT_NE(std::find(f.roles.events.begin(), f.roles.events.end(), "RestoreHall"),
              f.roles.events.end());
    EXPECT_GT(f.StepsUntilDone(), 0) << "the deal still runs to its end";
}

} // namespace
} // namespace drovash
