#include "net/rings.h"

#include <algorithm>

namespace drovash {
namespace {

constexpr std::int32_t Frame32 = static_cast<std::int32_t>(FrameSize);

std::int32_t Held(std::int32_t write, std::int32_t read) {
    return (write - read + RingSize) % RingSize;
}

std::int32_t Next(std::int32_t index) {
    return (index + 1) % RingSize;
}

} // namespace

bool Rings::StoreReceived(std::span<const std::uint8_t> bytes) {
    for (std::uint8_t byte : bytes) {
        RecvRing[static_cast<std::size_t>(RecvWrite)] = byte;
        RecvWrite = Next(RecvWrite);
        if (RecvWrite == RecvRead)
            return false;
    }
    return true;
}

std::int32_t Rings::UnreadBytes() const {
    return Held(RecvWrite, RecvRead);
}

bool Rings::TakeFrame(Frame &frame) {
    if (UnreadBytes() < Frame32)
        return false;
    // RecvRead moves only by whole frames and the ring holds whole frames,
    // so a frame never wraps.
    const auto start = RecvRing.begin() + RecvRead;
    std::copy(start, start + Frame32, frame.begin());
    RecvRead = (RecvRead + Frame32) % RingSize;
    return true;
}

bool Rings::QueueFrame(const Frame &frame) {
    if (QueuedBytes() + Frame32 >= RingSize)
        return false;
    for (std::uint8_t byte : frame) {
        SendRing[static_cast<std::size_t>(SendWrite)] = byte;
        SendWrite = Next(SendWrite);
    }
    return true;
}

std::int32_t Rings::QueuedBytes() const {
    return Held(SendWrite, SendRead);
}

bool Rings::TakeQueuedFrame(Frame &frame) {
    if (QueuedBytes() < Frame32)
        return false;
    for (std::uint8_t &byte : frame) {
        byte = SendRing[static_cast<std::size_t>(SendRead)];
        SendRead = Next(SendRead);
    }
    return true;
}

void Rings::Clear() {
    RecvWrite = RecvRead = SendWrite = SendRead = 0;
}

void Rings::DropWholeFrames() {
    const std::int32_t partial = UnreadBytes() % Frame32;
    // RecvRead sits on a frame boundary and the ring holds whole frames, so
    // the partial frame starts on a boundary too and does not wrap.
    const std::int32_t start = (RecvWrite - partial + RingSize) % RingSize;
    if (start != 0)
        std::copy_n(RecvRing.begin() + start, partial, RecvRing.begin());
    RecvRead = 0;
    RecvWrite = partial;
    SendWrite = SendRead = 0;
}

void Rings::DropReceived() {
    RecvWrite = RecvRead = 0;
}

} // namespace drovash
