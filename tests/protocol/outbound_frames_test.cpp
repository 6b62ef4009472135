/*
 * Checks the frames the client sends. ExpectFrame walks the whole frame, so each builder must set
 * exactly the listed bytes and leave every other byte zero.
 */
#include "protocol/outbound_frames.h"

#include <gtest/gtest.h>

#include <map>

namespace drovash {
namespace {

// Every byte not listed must be zero.
void ExpectFrame(const Frame &frame, const std::map<std::size_t, std::uint8_t> &bytes) {
    for (std::size_t i = 0; i < FrameSize; ++i) {
        const auto it = bytes.find(i);
        EXPECT_EQ(frame[i], it == bytes.end() ? 0 : it->second) << "offset " << i;
    }
}

TEST(OutboundFrames, FixedHeaders) {
    // Byte 3 is the code each builder writes, and its first argument lands in byte 6. Pass and
    // play share code 7 and differ in byte 15 (1 against 2). Ready and leave share 16, and only
    // ready sets byte 15.
    ExpectFrame(BuildPassFrame(4), {{3, 7}, {6, 4}, {15, 1}});
    ExpectFrame(BuildBidFrame(2, 30), {{3, 3}, {6, 2}, {11, 30}});
    ExpectFrame(BuildReadyFrame(1), {{3, 16}, {6, 1}, {15, 1}});
    ExpectFrame(BuildLeaveFrame(1), {{3, 16}, {6, 1}});
    ExpectFrame(BuildKeepAliveFrame(2), {{3, 24}, {6, 2}});
    ExpectFrame(BuildChatFrame(2, 4), {{3, 19}, {6, 2}, {11, 4}});
}

TEST(OutboundFrames, PlayWithAWildCard) {
    const std::uint8_t ids[] = {9, 33, 41};
    const std::uint32_t wilds[] = {0x29010762u};
    const Frame frame = BuildPlayFrame({.seat = 2,
                                        .kind = 3,
                                        .cardIds = ids,
                                        .wildBlocks = wilds,
                                        .lastCardsVoice = 6,
                                        .voiceTake = 2});
    // Bytes 16 to 18 here hold 1, 3, 3. The card ids take one byte each from 20. The wild block is
    // a little-endian word at 40 (62 07 01 29), and the two voice values sit at 102 and 103.
    ExpectFrame(frame, {{3, 7},
                        {6, 2},
                        {15, 2},
                        {16, 1},
                        {17, 3},
                        {18, 3},
                        {20, 9},
                        {21, 33},
                        {22, 41},
                        {40, 0x62},
                        {41, 0x07},
                        {42, 0x01},
                        {43, 0x29},
                        {102, 6},
                        {103, 2}});
}

// The user id goes from byte 16 and is followed by zeros, and the token fills 32 to 63, one byte
// per character.
TEST(OutboundFrames, LoginCarriesIdAndTokenOneBytePerCharacter) {
    const auto frame = BuildLoginFrame("alice", "0123456789abcdef0123456789abcdef");
    ASSERT_TRUE(frame);
    EXPECT_EQ((*frame)[3], 18);
    EXPECT_EQ((*frame)[16], 'a');
    EXPECT_EQ((*frame)[20], 'e');
    EXPECT_EQ((*frame)[21], 0);
    EXPECT_EQ((*frame)[32], '0');
    EXPECT_EQ((*frame)[63], 'f');
    EXPECT_EQ((*frame)[64], 0);
}

TEST(OutboundFrames, LoginRefusesNonAscii) {
    // A non-ASCII byte in either the id or the token gives no frame at all.
    EXPECT_FALSE(BuildLoginFrame("al\xc3\xa9", "00"));
    EXPECT_FALSE(BuildLoginFrame("alice", "0\xff"));
}

// The id field runs from 16 to 31, so a 20-character id keeps "a" to "p", and the token still
// starts at 32.
TEST(OutboundFrames, OverlongUserIdIsCutBeforeTheToken) {
    const auto frame = BuildLoginFrame("abcdefghijklmnopqrst", "T");
    ASSERT_TRUE(frame);
    EXPECT_EQ((*frame)[31], 'p');
    EXPECT_EQ((*frame)[32], 'T');
}

} // namespace
} // namespace drovash
