#pragma once
// The layout of the seat-info frame (command 20): one player's profile.

#include <cstddef>

namespace drovash {

// Byte offsets of the seat-info frame.
namespace SeatInfoAt {
inline constexpr std::size_t ReceiverSeat = 6; // the local player's seat bit
inline constexpr std::size_t NickName = 16;    // 32, mixed text
inline constexpr std::size_t Face = 48;        // 16, ASCII
inline constexpr std::size_t Male = 64;
inline constexpr std::size_t HomePlace = 72; // 8, double-byte text
inline constexpr std::size_t Points = 80;
inline constexpr std::size_t Credit = 88;
inline constexpr std::size_t Coins = 96;
inline constexpr std::size_t Spare1 = 104;
inline constexpr std::size_t LevelName = 112; // 16, double-byte text
inline constexpr std::size_t Spare2 = 128;
inline constexpr std::size_t Spare3 = 136;
inline constexpr std::size_t Spare4 = 144;
inline constexpr std::size_t Logins = 152;
inline constexpr std::size_t Drops = 156;
inline constexpr std::size_t Wins = 160;
inline constexpr std::size_t Losses = 164;
inline constexpr std::size_t Account = 168; // 16, ASCII
inline constexpr std::size_t Title = 184;   // 24, double-byte text
inline constexpr std::size_t Ready = 208;
inline constexpr std::size_t Tag1 = 210;   // 8, ASCII
inline constexpr std::size_t Tag2 = 218;   // 8, ASCII
inline constexpr std::size_t Spare5 = 226; // its low four bits are the player's seat bit
} // namespace SeatInfoAt

} // namespace drovash
