/*
 * Builds each outgoing table frame by zeroing a Frame, stamping its command, seat bit and sub-code
 * through Start, then writing fields at fixed byte offsets with small writers: seven-bit ASCII
 * text, GBK text through WriteGbkText, little-endian 64-bit numbers through WriteU64 and card
 * codes four bytes apiece through WriteU32. Every writer stops at its field's width or at the
 * input's end, so unwritten bytes stay zero and serve as terminators or defaults. Signed amounts
 * go out as a sign byte plus a magnitude, and counts are clamped before they are written. The
 * builders share no state and may be called in any order.
 */
#include "server/server_frames.h"

#include "protocol/gbk_text.h"

#include <algorithm>

namespace drovash::server {
namespace {

// Every other byte of the frame starts at zero; a caller that omits seatBit or subCode leaves
// those bytes zero too.
Frame Start(std::uint8_t command, std::uint8_t seatBit = 0, std::uint8_t subCode = 0) {
    Frame frame{};
    frame[FrameAt::Command] = command;
    frame[FrameAt::Seat] = seatBit;
    frame[FrameAt::SubCode] = subCode;
    return frame;
}

// Copies at most width characters and stops early at the text's end; the mask clears the high bit,
// so a non-ASCII byte becomes a seven-bit one instead of being refused. A text shorter than width
// is followed by a zero byte, while one of exactly width fills the field with no terminator.
void WriteAscii(Frame &frame, std::size_t offset, std::size_t width, std::string_view text) {
    for (std::size_t i = 0; i < width && i < text.size(); ++i)
        frame[offset + i] = static_cast<std::uint8_t>(text[i] & 0x7F);
}

// Little-endian: byte i holds bits 8i to 8i+7, so the value 0x0102 is written as 02 01 followed by
// six zero bytes.
void WriteU64(Frame &frame, std::size_t offset, std::uint64_t value) {
    for (std::size_t i = 0; i < 8; ++i)
        frame[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Negating after the cast to unsigned is defined for every input, including the most negative
// int64, whose magnitude 2^63 a signed negation could not hold.
std::uint64_t Magnitude(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// Card i lands at offset + 4i; cards beyond max are dropped, so a list that is too long never
// spills into the fields that follow.
void WriteCards(Frame &frame, std::size_t offset, std::span<const CardCode> cards,
                std::size_t max) {
    for (std::size_t i = 0; i < cards.size() && i < max; ++i)
        WriteU32(frame, offset + 4 * i, cards[i]);
}

} // namespace

Frame LoginReplyFrame(bool admitted, std::uint8_t turnSeconds, std::string_view adUrl) {
    constexpr std::uint8_t kAdmitted = 1;
    constexpr std::uint8_t kNotVerified = 0;
    // A refusal carries sub-code 0 here; the engine overwrites that byte with its own code when
    // the table is full.
    Frame frame = Start(ServerCommand::LoginReply, 0, admitted ? kAdmitted : kNotVerified);
    frame[FrameAt::Value] = turnSeconds;
    WriteAscii(frame, 16, 99, adUrl); // byte 115 stays 0 to end the address
    return frame;
}

Frame ReconnectReplyFrame(bool accepted) {
    return Start(ServerCommand::ReconnectReply, 0, accepted ? 1 : 0);
}

// The seat byte holds the receiver's bit, while the seat being described goes at byte 226, so the
// same profile is sent once to each receiver with a different header.
Frame SeatInfoFrame(std::uint8_t receiverSeatBit, std::uint8_t seatBit, const PlayerProfile &p,
                    bool ready) {
    Frame frame = Start(ServerCommand::SeatInfo, receiverSeatBit);
    WriteGbkText(frame, {16, 32}, p.nickName);
    WriteAscii(frame, 48, 16, p.face);
    frame[64] = p.male ? 1 : 0;
    WriteGbkText(frame, {72, 8}, p.homePlace);
    // Negative points, credit or coins are sent as 0, since these fields carry no sign.
    WriteU64(frame, 80, static_cast<std::uint64_t>(std::max<std::int64_t>(p.points, 0)));
    WriteU64(frame, 88, static_cast<std::uint64_t>(std::max<std::int64_t>(p.credit, 0)));
    WriteU64(frame, 96, static_cast<std::uint64_t>(std::max<std::int64_t>(p.coins, 0)));
    // The level title is derived from the points, not taken from a profile field.
    WriteGbkText(frame, {112, 16}, LevelTitle(LevelOfPoints(p.points)));
    // Counts travel in four bytes and must stay below 2^31.
    const auto count = [](std::uint32_t n) { return std::min<std::uint32_t>(n, 0x7FFFFFFF); };
    WriteU32(frame, 152, count(p.logins));
    WriteU32(frame, 156, count(p.drops));
    WriteU32(frame, 160, count(p.wins));
    WriteU32(frame, 164, count(p.losses));
    WriteAscii(frame, 168, 16, p.account);
    WriteGbkText(frame, {184, 24}, p.title);
    frame[208] = ready ? 1 : 0;
    WriteAscii(frame, 210, 8, p.tag1);
    WriteAscii(frame, 218, 8, p.tag2);
    frame[226] = seatBit;
    return frame;
}

Frame PlayerReadyFrame(std::string_view account) {
    Frame frame = Start(ServerCommand::PlayerReady, 0, 1);
    WriteAscii(frame, 16, 16, account);
    return frame;
}

Frame DealFrame(std::span<const CardCode> hand) {
    Frame frame = Start(ServerCommand::Deal);
    WriteCards(frame, 16, hand, kDealtCards);
    return frame;
}

Frame FirstBidderFrame(std::uint8_t seatBit) {
    return Start(ServerCommand::Bidding, seatBit, BiddingSubCode::FirstBidder);
}

Frame BidMadeFrame(std::uint8_t seatBit, std::uint8_t bid, std::uint8_t voiceTake) {
    Frame frame = Start(ServerCommand::Bidding, seatBit, BiddingSubCode::BidMade);
    frame[FrameAt::Value] = bid;
    frame[117] = voiceTake;
    return frame;
}

Frame LandlordFrame(std::uint8_t seatBit, std::uint8_t finalBid,
                    std::span<const CardCode, kBottomCards> bottom, std::uint8_t voiceTake) {
    Frame frame = Start(ServerCommand::Bidding, seatBit, BiddingSubCode::Landlord);
    frame[FrameAt::Value] = finalBid;
    WriteCards(frame, 16, bottom, kBottomCards);
    frame[117] = voiceTake;
    return frame;
}

Frame PlayFrame(const PlayNotice &notice) {
    // The sub-code marks the start of a new round; for a pass the card list is empty, so the count
    // at byte 17 is 0 and the kind byte is forced to 0.
    Frame frame = Start(ServerCommand::Play, notice.actorBit, notice.newRound ? 1 : 0);
    frame[FrameAt::Value] = notice.nextBit;
    // At most 20 cards are sent; a longer list is cut to its first 20, and the count byte always
    // matches what was written.
    const std::size_t n = std::min<std::size_t>(notice.cards.size(), 20);
    frame[17] = static_cast<std::uint8_t>(n);
    frame[18] = n > 0 ? notice.kind : 0;
    WriteCards(frame, 20, notice.cards, n);
    return frame;
}

Frame SettlementFrame(const SettlementNotice &notice) {
    Frame frame = Start(ServerCommand::Settlement, 0, notice.coins ? 1 : 0);
    for (std::size_t i = 0; i < 4; ++i) // the room base alone is big-endian
        frame[8 + i] = static_cast<std::uint8_t>(notice.roomBase >> (8 * (3 - i)));
    // Each opponent has an 80-byte region of 20 cards, the first at 16 and the second at 96, with
    // their seat bits at 176 and 177.
    for (std::size_t o = 0; o < 2; ++o) {
        WriteCards(frame, 16 + 80 * o, notice.opponentCards[o], 20);
        frame[176 + o] = notice.opponentBits[o];
    }
    for (std::size_t c = 0; c < kSeats; ++c) {
        const SettlementEntry &entry = notice.entries[c];
        frame[184 + c] = entry.seatBit;
        // A score or coin change travels as a flag byte, 0 for negative and 1 otherwise, followed
        // by its magnitude: a score of -300 gives flag 0 and 300.
        frame[188 + c] = entry.score < 0 ? 0 : 1;
        WriteU64(frame, 192 + 8 * c, Magnitude(entry.score));
        frame[216 + c] = entry.coinChange < 0 ? 0 : 1;
        WriteU64(frame, 220 + 8 * c, Magnitude(entry.coinChange));
        frame[244 + c] = entry.level;
    }
    return frame;
}

Frame LeftDuringHandFrame(std::uint8_t remainingBits) {
    // The seat byte here is a mask of several seats rather than a single seat bit.
    return Start(ServerCommand::TableStatus, remainingBits, StatusSubCode::LeftDuringHand);
}

Frame CoinShortageFrame(std::uint8_t seatBit) {
    return Start(ServerCommand::TableStatus, seatBit, StatusSubCode::CoinShortage);
}

Frame PlayerLeftFrame(std::string_view account) {
    Frame frame = Start(ServerCommand::PlayerLeft);
    WriteAscii(frame, 16, 16, account);
    return frame;
}

Frame TableClosedFrame(QStringView notice) {
    Frame frame = Start(ServerCommand::TableClosed);
    WriteGbkText(frame, {16, 199}, notice);
    return frame;
}

Frame ChatRelayFrame(const Frame &spoken, std::uint8_t speakerBit, std::uint8_t addressedBit) {
    constexpr std::size_t kTextBegin = 16;
    constexpr std::size_t kTextEnd = 216;
    constexpr std::size_t kBubbleFlag = 5;
    Frame frame = Start(ServerCommand::Chat, speakerBit);
    frame[FrameAt::Value] = addressedBit;
    // Only a bubble flag of exactly 1 is passed on; any other value the speaker sent becomes 0.
    frame[kBubbleFlag] = spoken[kBubbleFlag] == 1 ? 1 : 0;
    // Bytes 16 to 215 are copied verbatim, so the speaker's own text encoding and terminator reach
    // the listeners unchanged.
    std::copy(spoken.begin() + kTextBegin, spoken.begin() + kTextEnd, frame.begin() + kTextBegin);
    return frame;
}

Frame ComputerPhraseFrame(std::uint8_t speakerBit, QStringView line) {
    constexpr std::size_t kBubbleFlag = 5;
    Frame frame = Start(ServerCommand::Chat, speakerBit);
    // A computer's line is always shown as a bubble, and its text is limited to 200 bytes from the
    // body offset.
    frame[kBubbleFlag] = 1;
    WriteGbkText(frame, {FrameAt::Body, 200}, line);
    return frame;
}

} // namespace drovash::server
