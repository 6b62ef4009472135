/*
 * Tests the receive and send rings. Frames stored in pieces come out whole and in order across the
 * wrap. The receive ring refuses the byte that would reach the read index. The send queue holds
 * 127 frames. Clear empties both rings.
 */
#include "net/rings.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

std::vector<std::uint8_t> FrameBytes(std::uint8_t fill) {
    return std::vector<std::uint8_t>(272, fill);
}

TEST(Rings, FramesComeOutWholeAndInOrderAcrossTheWrap) {
    Rings rings;
    Frame frame;
    // 300 frames are far more than the 127 the ring holds, so the write index wraps many times.
    for (int round = 0; round < 300; ++round) {
        const auto bytes = FrameBytes(static_cast<std::uint8_t>(round));
        // The first 100 bytes make a partial frame that TakeFrame must not return.
        ASSERT_TRUE(rings.StoreReceived(std::span(bytes).first(100)));
        EXPECT_FALSE(rings.TakeFrame(frame));
        ASSERT_TRUE(rings.StoreReceived(std::span(bytes).subspan(100)));
        ASSERT_TRUE(rings.TakeFrame(frame));
        EXPECT_EQ(frame[0], static_cast<std::uint8_t>(round));
        EXPECT_EQ(frame[271], static_cast<std::uint8_t>(round));
    }
}

TEST(Rings, TheByteThatCatchesTheReadIndexFillsTheRing) {
    Rings rings;
    // RingSize - 1 bytes is the most the ring holds. The next byte would bring the write index up
    // to the read index, so it is refused.
    const std::vector<std::uint8_t> bytes(RingSize - 1, 7);
    EXPECT_TRUE(rings.StoreReceived(bytes)) << "127 frames and 271 bytes fit";
    const std::uint8_t one = 1;
    EXPECT_FALSE(rings.StoreReceived(std::span(&one, 1)));
}

TEST(Rings, SendQueueRefusesThe128thWaitingFrame) {
    Rings rings;
    Frame frame{};
    for (int i = 0; i < 127; ++i) {
        frame[0] = static_cast<std::uint8_t>(i);
        ASSERT_TRUE(rings.QueueFrame(frame)) << i;
    }
    // The 128th frame is refused and the queue is left unchanged.
    EXPECT_FALSE(rings.QueueFrame(frame));
    Frame out;
    ASSERT_TRUE(rings.TakeQueuedFrame(out));
    EXPECT_EQ(out[0], 0) << "the queue kept its oldest frame";
    EXPECT_TRUE(rings.QueueFrame(frame)) << "room again once one has left";
}

TEST(Rings, ClearEmptiesBoth) {
    Rings rings;
    // One frame is received and one queued, so Clear has both rings to empty.
    rings.StoreReceived(FrameBytes(1));
    rings.QueueFrame(Frame{});
    rings.Clear();
    EXPECT_EQ(rings.UnreadBytes(), 0);
    EXPECT_EQ(rings.QueuedBytes(), 0);
}

} // namespace
} // namespace drovash
