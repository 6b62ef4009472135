/*
 * Checks DecodePlayFrame against rows of built frames. Seat comes from byte 6, next seat from 11,
 * count from 17, kind from 18, and the played cards are little-endian words from 20. The sub code
 * at 15 opens a new round only when it is 1; 2 and 255 open none.
 */
#include "protocol/frame_bytes.h"
#include "protocol/play_frame.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::FrameBytes;
using testing::Words;

struct PlayCase {
    const char *name;
    FrameBytes frame;
    PlayFields expected;
};

void PrintTo(const PlayCase &c, std::ostream *os) {
    *os << c.name;
}

// The room holds PlayedCardRoom words: index 19 sits at 20 + 19 × 4 = 96, and the word at 100 lies
// past it and must not be read. A count of 255 is returned as is and does not limit which cards
// are read, so every word of the room is taken. With a 0xEE background, the unwritten card words
// read as 0xEEEEEEEE, while the seat, count and kind bytes show only their own values.
const PlayCase PlayCases[] = {
    {"PassOfTheLeftPlayer",
     {.bytes = {{3, 6}, {6, 4}, {11, 1}, {15, 0}, {17, 0}}},
     {.seat = 4, .nextSeat = 1}},
    {"PlayWithAWildCard",
     {.bytes = {{6, 2}, {11, 4}, {17, 2}, {18, 2}},
      .words = {{20, 0x05010982u}, {24, 0x06000801u}}},
     {.seat = 2,
      .nextSeat = 4,
      .count = 2,
      .kind = 2,
      .cards = Words<PlayedCardRoom>(0, {{0, 0x05010982u}, {1, 0x06000801u}})}},
    {"SubCodeOneOpensANewRound", {.bytes = {{15, 1}}}, {.newRound = true}},
    {"SubCodeTwoOpensNoRound", {.bytes = {{15, 2}}}, {.newRound = false}},
    {"CountLargerThanTheRoomKeepsItsValueAndTheRoomsCards",
     {.bytes = {{17, 255}, {18, 7}}, .words = {{20, 0xAu}, {96, 0xBu}, {100, 0xCu}}},
     {.count = 255, .kind = 7, .cards = Words<PlayedCardRoom>(0, {{0, 0xAu}, {19, 0xBu}})}},
    {"NeighboursOfTheFieldsAreNotRead",
     {.background = 0xEE,
      .bytes = {{6, 1}, {11, 2}, {15, 1}, {17, 3}, {18, 4}},
      .words = {{20, 5}, {96, 6}}},
     {.seat = 1,
      .nextSeat = 2,
      .newRound = true,
      .count = 3,
      .kind = 4,
      .cards = Words<PlayedCardRoom>(0xEEEEEEEEu, {{0, 5}, {19, 6}})}},
    {"BytesOf255StayWhole",
     {.background = 0xFF},
     {.seat = 255,
      .nextSeat = 255,
      .newRound = false,
      .count = 255,
      .kind = 255,
      .cards = Words<PlayedCardRoom>(0xFFFFFFFFu)}},
};

class DecodePlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(DecodePlay, NamesEveryField) {
    const PlayCase &c = GetParam();
    const PlayFields fields = DecodePlayFrame(c.frame.Build());
    EXPECT_EQ(fields.seat, c.expected.seat);
    EXPECT_EQ(fields.nextSeat, c.expected.nextSeat);
    EXPECT_EQ(fields.newRound, c.expected.newRound);
    EXPECT_EQ(fields.count, c.expected.count);
    EXPECT_EQ(fields.kind, c.expected.kind);
    EXPECT_EQ(fields.cards, c.expected.cards);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodePlay, ::testing::ValuesIn(PlayCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace drovash
