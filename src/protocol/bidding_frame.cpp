/*
 * Reads the bidding frame's fields at fixed offsets: seat, bid and sub-code from the header, then
 * the bottom cards and the voice byte from the body.
 */
#include "protocol/bidding_frame.h"

namespace drovash {
namespace {

// Four codes of four bytes each: bytes 16 to 31.
constexpr std::size_t BottomCardsAt = FrameAt::Body;
constexpr std::size_t VoiceTakeAt = 117;

} // namespace

BiddingFields DecodeBiddingFrame(const Frame &frame) {
    return {
        .seat = ByteAt(frame, FrameAt::Seat),
        .bid = ByteAt(frame, FrameAt::Value),
        .subCode = ByteAt(frame, FrameAt::SubCode),
        .bottomCards = ReadU32Array<BottomCardCount>(frame, BottomCardsAt),
        .voiceTake = ByteAt(frame, VoiceTakeAt),
    };
}

} // namespace drovash
