#pragma once
// The command bytes of the frames the server sends.

#include <cstdint>

namespace drovash {

// Inbound command bytes, in the order the dispatcher compares them.
namespace Inbound {
inline constexpr std::uint8_t Deal = 1;
inline constexpr std::uint8_t Bidding = 4;
inline constexpr std::uint8_t Play = 6;
inline constexpr std::uint8_t Settlement = 9;
inline constexpr std::uint8_t TableStatus = 16;
inline constexpr std::uint8_t LoginReply = 18;
inline constexpr std::uint8_t Chat = 19;
inline constexpr std::uint8_t SeatInfo = 20;
inline constexpr std::uint8_t PlayerLeft = 21;
inline constexpr std::uint8_t TableClosed = 22;
inline constexpr std::uint8_t PlayerReady = 23;
inline constexpr std::uint8_t ReconnectReply = 29;
} // namespace Inbound

} // namespace drovash
