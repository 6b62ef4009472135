/*
 * Drives the bid and start buttons and RandomTake on a HandFixture table. Each test sets state
 * flags and calls a handler, then checks the frames Sent drains, the state, and the widgets,
 * sounds and panes the handler touched. The four bid cases share one test body through value
 * parameters.
 */
#include "actions/bid_commands.h"
#include "actions/play_commands.h"
#include "actions/start_button.h"
#include "hand_fixture.h"
#include "protocol/outbound_frames.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

// One bid click: the button index, whether voices are on, and the bytes expected at offsets 11 and
// 116 of the one frame sent.
struct BidCase {
    const char *name;
    int button;
    bool voiceOn;
    std::uint8_t bid;
    std::uint8_t category;
};

void PrintTo(const BidCase &c, std::ostream *os) {
    *os << c.name;
}

class BidButtons : public testing::TestWithParam<BidCase> {};

TEST_P(BidButtons, SendTheBidAndTakeEveryButtonAway) {
    const BidCase &c = GetParam();
    HandFixture f;
    f.state.VoiceOn = c.voiceOn;
    f.state.MyBidTurn = true;
    f.state.TaskOn[7] = true;
    for (auto *button : f.form.btnJiaofen)
        button->show();
    BidClick(f.context, c.button);
    const auto sent = f.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][3], 3);
    EXPECT_EQ(sent[0][6], 2);
    EXPECT_EQ(sent[0][11], c.bid);
    EXPECT_EQ(sent[0][116], c.category);
    // Either of two values may come with voices on, so only that pair is checked.
    if (c.voiceOn)
        EXPECT_TRUE(sent[0][117] == 1 || sent[0][117] == 2);
    else
        EXPECT_EQ(sent[0][117], 0);
    EXPECT_EQ(f.roles.sounds.size(), c.voiceOn ? 1 : 0);
    EXPECT_FALSE(f.state.MyBidTurn);
    EXPECT_FALSE(f.state.TaskOn[7]);
    for (auto *button : f.form.btnJiaofen) {
        EXPECT_FALSE(button->isVisible());
        EXPECT_FALSE(button->isEnabled());
    }
}

// Each case becomes a test such as Buttons/BidButtons.SendTheBidAndTakeEveryButtonAway/Thirty; the
// category byte is 3 for ten and for no bid, 4 for thirty, and 0 when voices are off.
INSTANTIATE_TEST_SUITE_P(Buttons, BidButtons,
                         testing::Values(BidCase{"Ten", 0, true, 10, 3},
                                         BidCase{"Thirty", 2, true, 30, 4},
                                         BidCase{"NoBid", 3, true, 0, 3},
                                         BidCase{"ThirtyVoicesOff", 2, false, 30, 0}),
                         [](const auto &param) { return std::string(param.param.name); });

TEST(BidButtons, ThirtyUsesTheLandlordVoice) {
    HandFixture f;
    f.state.Profile[0].Male = 1;
    BidClick(f.context, 2);
    ASSERT_EQ(f.roles.sounds.size(), 1);
    EXPECT_TRUE(f.roles.sounds[0].startsWith(u"v3zop201040"_qs));
    EXPECT_TRUE(f.roles.sounds[0].endsWith(u"@0"_qs));
}

TEST(BidButtons, WithoutALoginNothingHappens) {
    HandFixture f;
    f.state.LoginOk = false;
    BidClick(f.context, 0);
    EXPECT_TRUE(f.Sent().empty());
}

TEST(StartButton, ReadiesOnceAndResetsOnlyAnUnpreparedTable) {
    HandFixture f;
    // With the latch open and the hand unprepared, the first click sends the ready frame, shuts
    // the latch and resets the table, which clears BaseScore; the second click finds the latch
    // shut.
    f.state.ButtonLatch[2] = false;
    f.state.HandPrepared = false;
    f.state.BaseScore = 30;
    StartButtonClick(f.context);
    StartButtonClick(f.context); // latched: nothing more
    const auto sent = f.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], BuildReadyFrame(2));
    EXPECT_TRUE(f.state.HandPrepared);
    EXPECT_EQ(f.state.BaseScore, 0) << "the table was reset";
    EXPECT_TRUE(f.form.OK[0]->isVisible());
    EXPECT_EQ(f.roles.panesAtBack, std::vector<int>{2}) << "the middle pane goes behind the cards";
}

TEST(RandomTake, TakesOneFourTimesInSeven) {
    int ones = 0;
    // With p = 4/7, 70000 draws give a standard error near 0.0019, so the 0.01 band is over five
    // of them wide and a chance failure is rare.
    const int draws = 70000;
    for (int i = 0; i < draws; ++i) {
        const int take = RandomTake(2);
        ASSERT_TRUE(take == 1 || take == 2);
        ones += take == 1;
    }
    EXPECT_NEAR(static_cast<double>(ones) / draws, 4.0 / 7.0, 0.01);
}

} // namespace
} // namespace drovash
