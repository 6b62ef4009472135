/*
 * Checks DecodeSettlementFrame and RevealedCode on built frames. The room base comes from bytes 8
 * to 11, and byte 15 marks coins only when it is 1. The two revealed seats are at 176 and 177,
 * with their hands of RevealedCardRoom words from 16 and from 96. Three seat entries take their
 * seat from 184 to 186 and their level from 244 to 246. Each entry also has a score and a coin
 * change as a sign byte plus a 64-bit size.
 */
#include "protocol/frame_bytes.h"
#include "protocol/settlement_frame.h"

#include <gtest/gtest.h>

#include <limits>

namespace drovash {
namespace {

using testing::FrameBytes;
using testing::Words;

// Eight 0xFF bytes read as a 64-bit size.
constexpr std::uint64_t Max64 = std::numeric_limits<std::uint64_t>::max();

struct SettlementCase {
    const char *name;
    FrameBytes frame;
    SettlementFields expected;
};

void PrintTo(const SettlementCase &c, std::ostream *os) {
    *os << c.name;
}

// The local landlord won 60 (58 after tax), the left player lost 30 but paid
// only 20, the right player lost 30; a size with its top byte set; each
// revealed hand with its first and last card.
const FrameBytes LandlordWins{.bytes = {{3, 9},   {8, 0x01}, {9, 0x02}, {10, 0x03}, {11, 0x04},
                                        {15, 1},  {176, 2},  {177, 4},  {184, 1},   {185, 2},
                                        {186, 4}, {188, 1},  {189, 0},  {190, 1},   {216, 1},
                                        {217, 0}, {218, 0},  {244, 3},  {245, 0},   {246, 41}},
                              .words = {{16, 0x01000601u},
                                        {92, 0xAABBCCDDu},
                                        {96, 0x11223344u},
                                        {172, 0x55667788u},
                                        {192, 60},
                                        {196, 0x01000000u},
                                        {200, 30},
                                        {208, 30},
                                        {220, 58},
                                        {228, 20},
                                        {236, 30}}};

// The room base has byte 8 as its highest byte: 01 02 03 04 gives 0x01020304. Scores are 64-bit at
// 192, 200 and 208 with sign bytes at 188 to 190; coin changes are 64-bit at 220, 228 and 236 with
// sign bytes at 216 to 218. Only a sign byte of 0 means negative, so a zero frame gives negative
// zeros, while 1, 2 and 255 are positive. The first score has 0x01000000 in its upper word, giving
// 0x010000000000003C. A revealed hand's last card sits at 16 + 19 × 4 = 92 or at 96 + 76 = 172.
const SettlementCase SettlementCases[] = {
    {"LandlordWinsInCoins",
     LandlordWins,
     {.roomBase = 0x01020304u,
      .coins = true,
      .revealedSeat = {2, 4},
      .revealedCards = {Words<RevealedCardRoom>(0, {{0, 0x01000601u}, {19, 0xAABBCCDDu}}),
                        Words<RevealedCardRoom>(0, {{0, 0x11223344u}, {19, 0x55667788u}})},
      .seats = {{{1, {false, 0x010000000000003Cu}, {false, 58}, 3},
                 {2, {true, 30}, {true, 20}, 0},
                 {4, {false, 30}, {true, 30}, 41}}}}},
    {"AZeroFrameIsGoldBarsAndNegativeZeros",
     {},
     {.coins = false,
      .seats = {{{0, {true, 0}, {true, 0}, 0},
                 {0, {true, 0}, {true, 0}, 0},
                 {0, {true, 0}, {true, 0}, 0}}}}},
    {"CurrencyTwoIsGoldBarsAndSignTwoPositive",
     {.bytes = {{15, 2}, {188, 2}, {189, 2}, {190, 2}, {216, 2}, {217, 2}, {218, 2}}},
     {.coins = false}},
    {"BytesOf255StayWhole",
     {.background = 0xFF},
     {.roomBase = 0xFFFFFFFFu,
      .coins = false,
      .revealedSeat = {255, 255},
      .revealedCards = {Words<RevealedCardRoom>(0xFFFFFFFFu), Words<RevealedCardRoom>(0xFFFFFFFFu)},
      .seats = {{{255, {false, Max64}, {false, Max64}, 255},
                 {255, {false, Max64}, {false, Max64}, 255},
                 {255, {false, Max64}, {false, Max64}, 255}}}}},
};

class DecodeSettlementFields : public ::testing::TestWithParam<SettlementCase> {};

TEST_P(DecodeSettlementFields, NamesEveryField) {
    const SettlementCase &c = GetParam();
    const SettlementFields fields = DecodeSettlementFrame(c.frame.Build());
    EXPECT_EQ(fields.roomBase, c.expected.roomBase);
    EXPECT_EQ(fields.coins, c.expected.coins);
    EXPECT_EQ(fields.revealedSeat, c.expected.revealedSeat);
    EXPECT_EQ(fields.revealedCards, c.expected.revealedCards);
    // SettledSeats entries are compared field by field, and the trace names the entry that failed.
    for (std::size_t s = 0; s < SettledSeats; ++s) {
        const SettledSeat &seat = fields.seats[s];
        const SettledSeat &expected = c.expected.seats[s];
        SCOPED_TRACE(::testing::Message() << "seat entry " << s);
        EXPECT_EQ(seat.seat, expected.seat);
        EXPECT_EQ(seat.score.negative, expected.score.negative);
        EXPECT_EQ(seat.score.size, expected.score.size);
        EXPECT_EQ(seat.coinChange.negative, expected.coinChange.negative);
        EXPECT_EQ(seat.coinChange.size, expected.coinChange.size);
        EXPECT_EQ(seat.level, expected.level);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeSettlementFields, ::testing::ValuesIn(SettlementCases),
                         [](const auto &info) { return std::string(info.param.name); });

// With every byte 0xFF, the card at hand 1, index 19 reads 0xFFFFFFFF, so a zero can only mean
// that the hand or the index lies outside the two hands.
TEST(RevealedCode, GivesZeroOutsideTheTwoHandsOfTwentyCards) {
    const SettlementFields fields = DecodeSettlementFrame(FrameBytes{.background = 0xFF}.Build());
    EXPECT_EQ(RevealedCode(fields, 1, 19), 0xFFFFFFFFu);
    const std::pair<int, int> outside[] = {{0, 20}, {0, -1}, {2, 0}, {-1, 0}};
    for (const auto &[opponent, k] : outside)
        EXPECT_EQ(RevealedCode(fields, opponent, k), 0u) << opponent << ", " << k;
}

} // namespace
} // namespace drovash
