#pragma once
// Builders of the frames the table server sends. Each starts from 272 zero
// bytes; the session tag is stamped by the engine when a frame leaves.

#include "protocol/frame.h"
#include "protocol/inbound_commands.h"
#include "rules/card.h"
#include "server/profiles.h"

#include <QStringView>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace drovash::server {

namespace ServerCommand = ::drovash::Inbound;

namespace BiddingSubCode {
inline constexpr std::uint8_t BidMade = 0;
inline constexpr std::uint8_t Landlord = 1;
inline constexpr std::uint8_t FirstBidder = 2;
} // namespace BiddingSubCode

namespace StatusSubCode {
inline constexpr std::uint8_t LeftDuringHand = 1;
inline constexpr std::uint8_t CoinShortage = 3;
} // namespace StatusSubCode

inline constexpr int kSeats = 3;
inline constexpr int kDealtCards = 16;
inline constexpr int kBottomCards = 4;

constexpr std::uint8_t SeatBitOf(int seat) {
    return static_cast<std::uint8_t>(1 << seat);
}

Frame LoginReplyFrame(bool admitted, std::uint8_t turnSeconds, std::string_view adUrl);
Frame ReconnectReplyFrame(bool accepted);

Frame SeatInfoFrame(std::uint8_t receiverSeatBit, std::uint8_t seatBit,
                    const PlayerProfile &profile, bool ready);
Frame PlayerReadyFrame(std::string_view account);

Frame DealFrame(std::span<const CardCode> hand);

Frame FirstBidderFrame(std::uint8_t seatBit);
Frame BidMadeFrame(std::uint8_t seatBit, std::uint8_t bid, std::uint8_t voiceTake);
Frame LandlordFrame(std::uint8_t seatBit, std::uint8_t finalBid,
                    std::span<const CardCode, kBottomCards> bottom, std::uint8_t voiceTake);

// One play or pass as every seat sees it. Wild cards carry the rank they act
// as in the high nibble of byte 0, the face 3 (rank 16) as 0.
struct PlayNotice {
    std::uint8_t actorBit = 0;
    std::uint8_t nextBit = 0;
    bool newRound = false;
    std::uint8_t kind = 0;
    std::span<const CardCode> cards; // empty for a pass
};
Frame PlayFrame(const PlayNotice &notice);

struct SettlementEntry {
    std::uint8_t seatBit = 0;
    std::int64_t score = 0;
    std::int64_t coinChange = 0;
    std::uint8_t level = 0;
};
struct SettlementNotice {
    std::uint32_t roomBase = 0;
    bool coins = true;
    std::array<std::uint8_t, 2> opponentBits{};
    std::array<std::span<const CardCode>, 2> opponentCards{};
    std::array<SettlementEntry, kSeats> entries{};
};
Frame SettlementFrame(const SettlementNotice &notice);

// remainingBits: the seats still at the table after one left during a hand.
Frame LeftDuringHandFrame(std::uint8_t remainingBits);
Frame CoinShortageFrame(std::uint8_t seatBit);
Frame PlayerLeftFrame(std::string_view account);
Frame TableClosedFrame(QStringView notice);

// A chat line as relayed: the text bytes exactly as the speaker sent them.
Frame ChatRelayFrame(const Frame &spoken, std::uint8_t speakerBit, std::uint8_t addressedBit);
// A line a computer player says to everybody, shown as a bubble beside it.
Frame ComputerPhraseFrame(std::uint8_t speakerBit, QStringView line);

} // namespace drovash::server
