#include "protocol/frame.h"

namespace drovash {

std::uint16_t ReadU16(const Frame &frame, std::size_t offset) {
    return static_cast<std::uint16_t>(ByteAt(frame, offset) | (ByteAt(frame, offset + 1) << 8));
}

std::uint32_t ReadU32(const Frame &frame, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
        value = (value << 8) | ByteAt(frame, offset + i);
    return value;
}

void WriteU32(Frame &frame, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4 && offset + i < FrameSize; ++i)
        frame[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace drovash
