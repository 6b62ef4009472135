/*
 * Decodes an inbound play frame into PlayFields by reading single bytes at fixed offsets, plus
 * twenty 32-bit card codes from byte 20 on.
 */
#include "protocol/play_frame.h"

namespace drovash {
namespace {

constexpr std::size_t NextSeatAt = FrameAt::Value;
constexpr std::size_t NewRoundAt = FrameAt::SubCode;
// The count, kind and card offsets belong to this frame alone; the seat, next-seat and new-round
// bytes reuse the shared FrameAt slots.
constexpr std::size_t CountAt = 17;
constexpr std::size_t KindAt = 18;
constexpr std::size_t CardsAt = 20;
constexpr std::uint8_t NewRound = 1;

} // namespace

PlayFields DecodePlayFrame(const Frame &frame) {
    return {
        .seat = ByteAt(frame, FrameAt::Seat),
        .nextSeat = ByteAt(frame, NextSeatAt),
        .newRound = ByteAt(frame, NewRoundAt) == NewRound,
        .count = ByteAt(frame, CountAt),
        .kind = ByteAt(frame, KindAt),
        .cards = ReadU32Array<PlayedCardRoom>(frame, CardsAt),
    };
}

} // namespace drovash
