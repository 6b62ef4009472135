/*
 * Reads the sixteen dealt card codes, four bytes each, from bytes 16 to 79.
 */
#include "protocol/deal_frame.h"

namespace drovash {

DealFields DecodeDealFrame(const Frame &frame) {
    return {.cards = ReadU32Array<DealtCardCount>(frame, FrameAt::Body)};
}

} // namespace drovash
