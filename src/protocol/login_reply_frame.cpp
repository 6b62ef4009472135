/*
 * Reads the login reply: the result from byte 15, the turn seconds from byte 11, and the ad page
 * address as ASCII over bytes 16 to 115. A reconnect reply shares the result byte.
 */
#include "protocol/login_reply_frame.h"

#include "protocol/gbk_text.h"

namespace drovash {
namespace {

constexpr std::size_t ResultAt = FrameAt::SubCode;
constexpr TextField AdPageField{FrameAt::Body, 100};

} // namespace

LoginReplyFields DecodeLoginReplyFrame(const Frame &frame) {
    return {
        .result = ByteAt(frame, ResultAt),
        .turnSeconds = ByteAt(frame, FrameAt::Value),
        .adPageAddress = AdPageAddress(frame),
    };
}

QString AdPageAddress(const Frame &frame) {
    return ReadAsciiText(frame, AdPageField);
}

std::uint8_t ReconnectResult(const Frame &frame) {
    return ByteAt(frame, ResultAt);
}

} // namespace drovash
