#pragma once
// Builders of the frames the client sends. Each starts from 272 zero bytes.

#include "protocol/frame.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace drovash {

namespace Command {
inline constexpr std::uint8_t Bid = 3;
inline constexpr std::uint8_t Play = 7;
inline constexpr std::uint8_t Ready = 16; // also the leave frame, sub-code 0
inline constexpr std::uint8_t Login = 18;
inline constexpr std::uint8_t Chat = 19;
inline constexpr std::uint8_t KeepAlive = 24;
inline constexpr std::uint8_t ReconnectLogin = 28;
inline constexpr std::uint8_t ReconnectReply = 29;
} // namespace Command

namespace PlaySubCode {
inline constexpr std::uint8_t Pass = 1;
inline constexpr std::uint8_t Play = 2;
} // namespace PlaySubCode

Frame BuildPassFrame(std::uint8_t seat);
Frame BuildBidFrame(std::uint8_t seat, std::uint8_t bid);
Frame BuildReadyFrame(std::uint8_t seat);
Frame BuildLeaveFrame(std::uint8_t seat);
Frame BuildKeepAliveFrame(std::uint8_t seat);
// The text is filled in by SendCommand from the pending chat line.
Frame BuildChatFrame(std::uint8_t seat, std::uint8_t addressedSeat);

// The four-byte block of a wild card in a play: its own code with the rank
// it stands for in the high nibble of byte 0. The face 3 (rank 16) does not
// fit a nibble and is written as 0; readers take a wild card's 0 as 16.
std::uint32_t WildBlock(std::uint32_t code, int actsAsRank);

// A play: card ids in the order of the play's rank list, and the four-byte
// blocks of the wild cards (their codes with the acts-as rank in the high
// nibble of byte 0), in the order they entered the rank list.
struct PlayFrameInput {
    std::uint8_t seat = 0;
    std::uint8_t kind = 0;
    std::span<const std::uint8_t> cardIds;
    std::span<const std::uint32_t> wildBlocks;
    std::uint8_t lastCardsVoice = 0; // byte 102: 6 when one or two cards remain
    std::uint8_t voiceTake = 0;      // byte 103
};
Frame BuildPlayFrame(const PlayFrameInput &play);

// The login frame: user id from byte 16 and session token from byte 32, one
// byte per character; an id longer than its 16 bytes is cut there. Fails when
// either holds a character that is not ASCII.
std::optional<Frame> BuildLoginFrame(std::string_view userId, std::string_view sessionToken);

} // namespace drovash
