#pragma once
// Message numbers between the table and the hall. Every message carries
// wParam and lParam 0, except the two system commands.

#include <cstdint>

namespace drovash::HallMessage {

inline constexpr std::uint32_t Reconnect = 0x16; // hall: connect afresh; table: connecting
inline constexpr std::uint32_t SysCommand = 0x112;
inline constexpr std::uint32_t Close = 0x303;  // hall: may I close; table: connected
inline constexpr std::uint32_t Idle = 0x400;   // hall: close now; table: no hand running
inline constexpr std::uint32_t InHand = 0x465; // hall: state query; table: a hand runs
inline constexpr std::uint32_t LoginPending = 0x466;
inline constexpr std::uint32_t Dealt = 0x467;
inline constexpr std::uint32_t ScRestore = 0xF120;
inline constexpr std::uint32_t ScMinimize = 0xF020;

inline constexpr std::uint32_t Connecting = Reconnect;
inline constexpr std::uint32_t Connected = Close;

} // namespace drovash::HallMessage
