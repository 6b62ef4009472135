/*
 * Decodes the settlement frame into SettlementFields and gives bounds-checked access to the
 * revealed cards. DecodeSettlementFrame reads the room base big-endian with a local helper, and
 * every other field through the shared frame readers. Each seat's score and coin change arrive as
 * a separate sign byte and 64-bit size, which SignedAmount joins and turns into a number or text.
 */
#include "protocol/settlement_frame.h"

namespace drovash {
namespace {

namespace At {
constexpr std::size_t RoomBase = 8;
constexpr std::size_t Currency = FrameAt::SubCode;
constexpr std::size_t RevealedCards = FrameAt::Body;
// Each revealed hand takes 80 bytes (twenty 32-bit codes), so hand 1 starts 80 bytes after hand 0.
constexpr std::size_t RevealedBytes = 4 * RevealedCardRoom; // per opponent
constexpr std::size_t RevealedSeat = 176;
constexpr std::size_t Seat = 184;
constexpr std::size_t ScoreSign = 188;
// Seat c's sign byte sits at 188 + c and its 8-byte size at 192 + 8c, so seat 2's score fills
// 208..215, just before CoinSign at 216; coin changes likewise end at 243, just before Level.
constexpr std::size_t Score = 192;
constexpr std::size_t CoinSign = 216;
constexpr std::size_t CoinChange = 220;
constexpr std::size_t Level = 244;
} // namespace At

constexpr std::uint8_t CoinsCurrency = 1;
constexpr std::uint8_t NegativeSign = 0;

// Folds the bytes most significant first: bytes 01 02 03 04 give 0x01020304.
std::uint32_t ReadU32BigEndian(const Frame &frame, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | ByteAt(frame, offset + i);
    return value;
}

SignedAmount ReadAmount(const Frame &frame, std::size_t signAt, std::size_t sizeAt) {
    // The sign comes from its own byte and never from the size, which is read the same way either
    // way.
    return {ByteAt(frame, signAt) == NegativeSign, ReadU64(frame, sizeAt)};
}

} // namespace

double SignedAmount::Value() const {
    // Sizes above 2^53 round in the conversion; a negative zero gives -0.0 here while Text prints
    // "0".
    const auto value = static_cast<double>(size);
    return negative ? -value : value;
}

QString SignedAmount::Text() const {
    const QString digits = QString::number(size);
    // Negative() also requires a nonzero size, so the minus sign appears only for a real loss.
    return Negative() ? QStringLiteral("-") + digits : digits;
}

SettlementFields DecodeSettlementFrame(const Frame &frame) {
    SettlementFields settlement;
    settlement.roomBase = ReadU32BigEndian(frame, At::RoomBase);
    settlement.coins = ByteAt(frame, At::Currency) == CoinsCurrency;
    // Seat bits and hands share index k, so revealedSeat[k] says whose cards revealedCards[k] are.
    for (std::size_t k = 0; k < RevealedOpponents; ++k) {
        settlement.revealedSeat[k] = ByteAt(frame, At::RevealedSeat + k);
        settlement.revealedCards[k] =
            ReadU32Array<RevealedCardRoom>(frame, At::RevealedCards + At::RevealedBytes * k);
    }
    for (std::size_t c = 0; c < SettledSeats; ++c) {
        SettledSeat &seat = settlement.seats[c];
        seat.seat = ByteAt(frame, At::Seat + c);
        seat.score = ReadAmount(frame, At::ScoreSign + c, At::Score + 8 * c);
        seat.coinChange = ReadAmount(frame, At::CoinSign + c, At::CoinChange + 8 * c);
        seat.level = ByteAt(frame, At::Level + c);
    }
    return settlement;
}

std::uint32_t RevealedCode(const SettlementFields &settlement, int opponent, int k) {
    if (opponent < 0 || opponent >= RevealedOpponents || k < 0 || k >= RevealedCardRoom)
        return 0;
    return settlement
        .revealedCards[static_cast<std::size_t>(opponent)][static_cast<std::size_t>(k)];
}

// Decodes the whole frame on every call, so reading all forty codes this way decodes it forty
// times.
std::uint32_t RevealedCode(const Frame &frame, int opponent, int k) {
    return RevealedCode(DecodeSettlementFrame(frame), opponent, k);
}

} // namespace drovash
