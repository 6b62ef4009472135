#pragma once
// The receive and send rings: 128 frames of room each. Received bytes go in
// one at a time as they arrive; frames come out whole.

#include "protocol/frame.h"

#include <array>
#include <cstdint>
#include <span>

namespace drovash {

inline constexpr std::int32_t RingSize = 34816; // exactly 128 frames
static_assert(RingSize % static_cast<std::int32_t>(FrameSize) == 0);

struct Rings {
    std::array<std::uint8_t, RingSize> RecvRing{};
    std::int32_t RecvWrite = 0;
    std::int32_t RecvRead = 0;
    std::array<std::uint8_t, RingSize> SendRing{};
    std::int32_t SendWrite = 0;
    std::int32_t SendRead = 0;

    // Appends received bytes. Returns false as soon as the write index runs
    // into the read index: the ring is full and the table cannot go on.
    bool StoreReceived(std::span<const std::uint8_t> bytes);
    std::int32_t UnreadBytes() const;
    // Takes the next whole frame; false when fewer than 272 bytes are unread.
    bool TakeFrame(Frame &frame);

    // Queues a frame for sending. A 128th waiting frame would make the write
    // index catch the read index and lose the whole queue, so it is refused.
    bool QueueFrame(const Frame &frame);
    std::int32_t QueuedBytes() const;
    bool TakeQueuedFrame(Frame &frame);

    void Clear();
    // Drops every whole unread frame but keeps the start of a frame that is
    // still arriving, moved to the start of the ring, so the frames after it
    // keep their boundaries. The send ring is emptied.
    void DropWholeFrames();
    // Empties the receive ring: what a dropped connection left half-sent
    // must not be glued to the first bytes of the next connection.
    void DropReceived();
};

} // namespace drovash
