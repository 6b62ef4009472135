/*
 * Checks Settle on five hands. Each case gives an outcome and the expected score, coin change and
 * cap flag for each seat. Every case must also keep the scores summing to zero and tax only
 * winnings, at 3%.
 */
#include "server/settlement.h"

#include <gtest/gtest.h>

#include <numeric>

namespace drovash::server {
namespace {

// Holds the expected results for each seat from one HandOutcome, in seat order.
struct SettlementCase {
    const char *name;
    HandOutcome outcome;
    std::array<std::int64_t, kSeats> scores;
    std::array<std::int64_t, kSeats> changes;
    std::array<bool, kSeats> capped;
};

class SettlementTest : public ::testing::TestWithParam<SettlementCase> {};

TEST_P(SettlementTest, ScoresCoinsTaxAndCap) {
    const SettlementCase &c = GetParam();
    const auto result = Settle(c.outcome);
    std::int64_t scoreSum = 0;
    // Each winning seat's tax is checked against its amount before tax: 194 kept with 6 tax gives
    // 200 * 3 / 100 = 6.
    for (std::size_t seat = 0; seat < kSeats; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(result[seat].score, c.scores[seat]);
        EXPECT_EQ(result[seat].coinChange, c.changes[seat]);
        EXPECT_EQ(result[seat].capped, c.capped[seat]);
        scoreSum += result[seat].score;
        // Winnings are taxed 3%, losses never.
        if (result[seat].coinChange > 0)
            EXPECT_EQ(result[seat].tax, (result[seat].coinChange + result[seat].tax) * 3 / 100);
        else
            EXPECT_EQ(result[seat].tax, 0);
    }
    // Only the scores must balance, since tax and caps take from the coin changes.
    EXPECT_EQ(scoreSum, 0);
}

// A winner's coin change is its score less 3% tax, so 300 keeps 291 and 800 keeps 776. A loser
// holding fewer coins than its score pays only what it holds and is capped. That turns the
// winner's 200 into 130, which is taxed 3 to 127. A capped landlord's 51 coins are split 25 to
// seat 1 and 26 to seat 2. 3% of either rounds down to no tax.
INSTANTIATE_TEST_SUITE_P(Hands, SettlementTest,
                         ::testing::Values(SettlementCase{"LandlordWinsBid10",
                                                          {0, true, 10, 100, 0, {1000, 1000, 1000}},
                                                          {200, -100, -100},
                                                          {194, -100, -100},
                                                          {false, false, false}},
                                           SettlementCase{
                                               "FarmersWinBid30",
                                               {1, false, 30, 100, 0, {1000, 1000, 1000}},
                                               {300, -600, 300},
                                               {291, -600, 291},
                                               {false, false, false}},
                                           SettlementCase{"TwoBombsQuadrupleTheStake",
                                                          {2, true, 20, 50, 2, {5000, 5000, 5000}},
                                                          {-400, -400, 800},
                                                          {-400, -400, 776},
                                                          {false, false, false}},
                                           SettlementCase{"PoorFarmerPaysWhatItHolds",
                                                          {0, true, 10, 100, 0, {1000, 30, 1000}},
                                                          {200, -100, -100},
                                                          {127, -30, -100},
                                                          {false, true, false}},
                                           SettlementCase{"PoorLandlordSplitsWhatItHolds",
                                                          {0, false, 10, 100, 0, {51, 1000, 1000}},
                                                          {-200, 100, 100},
                                                          {-51, 25, 26},
                                                          {true, false, false}}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace drovash::server
