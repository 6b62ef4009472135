#pragma once
// The login reply (inbound command 18): admitted or not, the turn time and
// the address of the first ad pane.

#include "protocol/frame.h"

#include <QString>

#include <cstdint>

namespace drovash {

// The result byte of the login reply, and of the reconnect reply.
namespace LoginResult {
inline constexpr std::uint8_t Admitted = 1;
inline constexpr std::uint8_t StartFailed = 2;
} // namespace LoginResult

struct LoginReplyFields {
    std::uint8_t result = 0;
    std::uint8_t turnSeconds = 0;
    QString adPageAddress;
};

LoginReplyFields DecodeLoginReplyFrame(const Frame &frame);

// The ad page address of a login reply: ASCII from byte 16 to the first 0,
// at most 100 bytes.
QString AdPageAddress(const Frame &frame);

// The result byte of a reconnect reply, which carries nothing else.
std::uint8_t ReconnectResult(const Frame &frame);

} // namespace drovash
