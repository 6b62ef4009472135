/*
 * Checks that DecodeBiddingFrame names each field of a bidding frame, with one table row per frame
 * built by FrameBytes. Each row pairs the bytes and words written at fixed offsets with the fields
 * the decoder must return, and the parameterised test compares every field.
 */
#include "protocol/bidding_frame.h"
#include "protocol/frame_bytes.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::FrameBytes;
using testing::Words;

struct BiddingCase {
    const char *name;
    FrameBytes frame;
    BiddingFields expected;
};

// Prints only the row's name, so a failure message names the case instead of dumping the frame's
// bytes.
void PrintTo(const BiddingCase &c, std::ostream *os) {
    *os << c.name;
}

// The rows place seat at byte 6, bid at 11, sub code at 15, voice take at 117 and the four bottom
// cards as little-endian words at 16, 20, 24 and 28. Byte 3 is written in the first row but is not
// among the fields, so the decoder must ignore it. With a 0xEE background, each field matches only
// its own written byte or word, so a read that strays onto a neighbour shows up. With 0xFF
// everywhere, each byte field must come back as 255 and each card as 0xFFFFFFFF.
const BiddingCase BiddingCases[] = {
    {"BidMade",
     {.bytes = {{3, 4}, {6, 4}, {11, 20}, {15, 0}, {117, 2}}},
     {.seat = 4, .bid = 20, .subCode = BiddingSubCode::BidMade, .voiceTake = 2}},
    {"FirstBidderKeepsTheBitsAboveTheSeat",
     {.bytes = {{6, 0x12}, {15, 2}}},
     {.seat = 0x12, .subCode = BiddingSubCode::FirstBidder}},
    {"LandlordWithTheBottomCards",
     {.bytes = {{6, 1}, {11, 30}, {15, 1}, {117, 1}},
      .words = {{16, 0x01000601u}, {20, 0x02010D02u}, {24, 0x03000904u}, {28, 0x04000E08u}}},
     {.seat = 1,
      .bid = 30,
      .subCode = BiddingSubCode::Landlord,
      .bottomCards = {0x01000601u, 0x02010D02u, 0x03000904u, 0x04000E08u},
      .voiceTake = 1}},
    {"NeighboursOfTheFieldsAreNotRead",
     {.background = 0xEE,
      .bytes = {{6, 1}, {11, 2}, {15, 3}, {117, 4}},
      .words = {{16, 5}, {20, 6}, {24, 7}, {28, 8}}},
     {.seat = 1, .bid = 2, .subCode = 3, .bottomCards = {5, 6, 7, 8}, .voiceTake = 4}},
    {"BytesOf255StayWhole",
     {.background = 0xFF},
     {.seat = 255,
      .bid = 255,
      .subCode = 255,
      .bottomCards = Words<BottomCardCount>(0xFFFFFFFFu),
      .voiceTake = 255}},
};

class DecodeBidding : public ::testing::TestWithParam<BiddingCase> {};

TEST_P(DecodeBidding, NamesEveryField) {
    const BiddingCase &c = GetParam();
    const BiddingFields fields = DecodeBiddingFrame(c.frame.Build());
    EXPECT_EQ(fields.seat, c.expected.seat);
    EXPECT_EQ(fields.bid, c.expected.bid);
    EXPECT_EQ(fields.subCode, c.expected.subCode);
    EXPECT_EQ(fields.bottomCards, c.expected.bottomCards);
    EXPECT_EQ(fields.voiceTake, c.expected.voiceTake);
}

// The row names become the test names, so they must be unique and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, DecodeBidding, ::testing::ValuesIn(BiddingCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace drovash
