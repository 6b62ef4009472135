/*
 * Checks that DecodeDealFrame reads the dealt cards as little-endian words from offset 16, one
 * table row per built frame.
 */
#include "protocol/deal_frame.h"
#include "protocol/frame_bytes.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::FrameBytes;
using testing::Words;

struct DealCase {
    const char *name;
    FrameBytes frame;
    DealFields expected;
};

void PrintTo(const DealCase &c, std::ostream *os) {
    *os << c.name;
}

// Card 15 sits at 16 + 15 × 4 = 76, and the marker word at 80 lies just past the last dealt card,
// so it must not appear among the cards. With 0xFF bytes everywhere, every card must read as a
// whole 0xFFFFFFFF.
const DealCase DealCases[] = {
    {"SixteenCardsInDealOrderAndNoMore",
     {.bytes = {{3, 1}}, .words = {{16, 0x01000401u}, {76, 0x10000B02u}, {80, 0xDEADBEEFu}}},
     {.cards = Words<DealtCardCount>(0, {{0, 0x01000401u}, {15, 0x10000B02u}})}},
    {"BytesOf255StayWhole", {.background = 0xFF}, {.cards = Words<DealtCardCount>(0xFFFFFFFFu)}},
};

class DecodeDeal : public ::testing::TestWithParam<DealCase> {};

TEST_P(DecodeDeal, ReadsTheDealtCards) {
    const DealCase &c = GetParam();
    EXPECT_EQ(DecodeDealFrame(c.frame.Build()).cards, c.expected.cards);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeDeal, ::testing::ValuesIn(DealCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace drovash
