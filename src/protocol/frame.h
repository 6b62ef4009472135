#pragma once
// The 272-byte frame every message between client and server travels in.

#include <array>
#include <cstddef>
#include <cstdint>

namespace drovash {

inline constexpr std::size_t FrameSize = 272;
using Frame = std::array<std::uint8_t, FrameSize>;

// Fixed header offsets shared by every command; bodies are per command.
namespace FrameAt {
inline constexpr std::size_t Command = 3;
inline constexpr std::size_t Seat = 6;
inline constexpr std::size_t Value = 11;
inline constexpr std::size_t SubCode = 15;
inline constexpr std::size_t Body = 16;
inline constexpr std::size_t BodyEnd = 260; // one past the last body byte
inline constexpr std::size_t SessionTag = 260;
} // namespace FrameAt

using SessionTagBytes = std::array<std::uint8_t, 2>;

inline std::uint8_t CommandOf(const Frame &frame) {
    return frame[FrameAt::Command];
}

inline SessionTagBytes SessionTagOf(const Frame &frame) {
    return {frame[FrameAt::SessionTag], frame[FrameAt::SessionTag + 1]};
}

// Little-endian readers; offsets past the frame read as zero so a caller's
// arithmetic on frame values can never index outside it.
inline std::uint8_t ByteAt(const Frame &frame, std::size_t offset) {
    return offset < FrameSize ? frame[offset] : 0;
}
std::uint16_t ReadU16(const Frame &frame, std::size_t offset);
std::uint32_t ReadU32(const Frame &frame, std::size_t offset);
std::uint64_t ReadU64(const Frame &frame, std::size_t offset);
void WriteU32(Frame &frame, std::size_t offset, std::uint32_t value);

// N consecutive 32-bit values from `offset`, as card codes travel.
template <std::size_t N>
std::array<std::uint32_t, N> ReadU32Array(const Frame &frame, std::size_t offset) {
    std::array<std::uint32_t, N> values{};
    for (std::size_t i = 0; i < N; ++i)
        values[i] = ReadU32(frame, offset + 4 * i);
    return values;
}

} // namespace drovash
