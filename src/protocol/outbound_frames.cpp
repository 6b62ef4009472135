/*
 * Builds the frames the client sends. Each starts as zeros with the command at byte 3 and, except
 * for login, the seat at byte 6, then sets a few header or body bytes. Play frames lay out counts,
 * kind, card ids, wild blocks and voice bytes at fixed offsets, with the counts cut to their room.
 * Login frames hold two ASCII strings and fail on any other byte.
 */
#include "protocol/outbound_frames.h"

#include "rules/card.h"

#include <algorithm>

namespace drovash {
namespace {

constexpr std::size_t PlayCountAt = 17;
constexpr std::size_t PlayKindAt = 18;
constexpr std::size_t PlayIdsAt = 20;
// One byte per card id: bytes 20 to 39.
constexpr std::size_t PlayIdsRoom = 20;
constexpr std::size_t WildBlocksAt = 40;
constexpr std::size_t WildBlocksRoom = 15; // 40..99
constexpr std::size_t VoiceAt = 102;
constexpr std::size_t LoginIdAt = 16;
constexpr std::size_t LoginIdRoom = 16;
constexpr std::size_t LoginTokenAt = 32;
// 228 bytes, up to the session tag.
constexpr std::size_t LoginTokenRoom = FrameAt::BodyEnd - LoginTokenAt;

Frame Header(std::uint8_t command, std::uint8_t seat) {
    Frame frame{};
    frame[FrameAt::Command] = command;
    frame[FrameAt::Seat] = seat;
    return frame;
}

bool WriteAscii(Frame &frame, std::size_t offset, std::size_t room, std::string_view text) {
    // The token follows the id, so an over-long id is cut to its room.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Every character is checked, even past the room, so a text that has been cut still fails
        // on a non-ASCII byte.
        if (byte > 127)
            return false;
        if (i < room)
            frame[offset + i] = byte;
    }
    return true;
}

} // namespace

Frame BuildPassFrame(std::uint8_t seat) {
    Frame frame = Header(Command::Play, seat);
    frame[FrameAt::SubCode] = PlaySubCode::Pass;
    return frame;
}

Frame BuildBidFrame(std::uint8_t seat, std::uint8_t bid) {
    Frame frame = Header(Command::Bid, seat);
    frame[FrameAt::Value] = bid;
    return frame;
}

Frame BuildReadyFrame(std::uint8_t seat) {
    Frame frame = Header(Command::Ready, seat);
    // Sub-code 1 means ready; the leave frame is the same command with sub-code 0.
    frame[FrameAt::SubCode] = 1;
    return frame;
}

Frame BuildLeaveFrame(std::uint8_t seat) {
    return Header(Command::Ready, seat);
}

Frame BuildKeepAliveFrame(std::uint8_t seat) {
    return Header(Command::KeepAlive, seat);
}

Frame BuildChatFrame(std::uint8_t seat, std::uint8_t addressedSeat) {
    Frame frame = Header(Command::Chat, seat);
    frame[FrameAt::Value] = addressedSeat;
    return frame;
}

std::uint32_t WildBlock(std::uint32_t code, int actsAsRank) {
    return WithActsAs(code, actsAsRank);
}

Frame BuildPlayFrame(const PlayFrameInput &play) {
    Frame frame = Header(Command::Play, play.seat);
    frame[FrameAt::SubCode] = PlaySubCode::Play;
    // Example: of 25 ids the first 20 are kept, and of 16 wild blocks the first 15.
    const std::size_t ids = std::min(play.cardIds.size(), PlayIdsRoom);
    const std::size_t wilds = std::min(play.wildBlocks.size(), WildBlocksRoom);
    // Byte 16 counts the wild blocks and byte 17 the card ids, both as clipped.
    frame[FrameAt::Body] = static_cast<std::uint8_t>(wilds);
    frame[PlayCountAt] = static_cast<std::uint8_t>(ids);
    frame[PlayKindAt] = play.kind;
    std::copy_n(play.cardIds.begin(), ids, frame.begin() + PlayIdsAt);
    for (std::size_t k = 0; k < wilds; ++k)
        WriteU32(frame, WildBlocksAt + 4 * k, play.wildBlocks[k]);
    frame[VoiceAt] = play.lastCardsVoice;
    frame[VoiceAt + 1] = play.voiceTake;
    return frame;
}

std::optional<Frame> BuildLoginFrame(std::string_view userId, std::string_view sessionToken) {
    Frame frame{};
    frame[2] = 0;
    // No seat: the login frame's header holds only its command.
    frame[FrameAt::Command] = Command::Login;
    if (!WriteAscii(frame, LoginIdAt, LoginIdRoom, userId) ||
        !WriteAscii(frame, LoginTokenAt, LoginTokenRoom, sessionToken))
        return std::nullopt;
    return frame;
}

} // namespace drovash
