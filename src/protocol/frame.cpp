/*
 * Reads and writes little-endian integers of 2, 4 and 8 bytes in a frame, reading every byte
 * through ByteAt so offsets past the end read as zero.
 */
#include "protocol/frame.h"

namespace drovash {
namespace {

template <typename Unsigned> Unsigned ReadLittleEndian(const Frame &frame, std::size_t offset) {
    Unsigned value = 0;
    // Walks from the highest byte down, shifting each in below the last: bytes 0x34 0x12 give
    // 0x1234.
    for (std::size_t i = sizeof(Unsigned); i-- > 0;)
        value = static_cast<Unsigned>((value << 8) | ByteAt(frame, offset + i));
    return value;
}

} // namespace

std::uint16_t ReadU16(const Frame &frame, std::size_t offset) {
    return ReadLittleEndian<std::uint16_t>(frame, offset);
}

std::uint32_t ReadU32(const Frame &frame, std::size_t offset) {
    return ReadLittleEndian<std::uint32_t>(frame, offset);
}

std::uint64_t ReadU64(const Frame &frame, std::size_t offset) {
    return ReadLittleEndian<std::uint64_t>(frame, offset);
}

void WriteU32(Frame &frame, std::size_t offset, std::uint32_t value) {
    // Bytes that would fall past the frame are dropped.
    for (std::size_t i = 0; i < 4 && offset + i < FrameSize; ++i)
        frame[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace drovash
