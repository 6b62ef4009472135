/*
 * Turns a record into twelve bytes and back: three 32-bit words, each stored low byte first, so
 * message 0x303 becomes 03 03 00 00.
 */
#include "protocol/hall_record.h"

#include <cstddef>

namespace drovash {
namespace {
constexpr std::size_t WordBytes = 4;
constexpr std::size_t Words = HallRecordSize / WordBytes;
} // namespace

std::array<char, HallRecordSize> EncodeHallRecord(const HallRecord &record) {
    std::array<char, HallRecordSize> bytes{};
    const std::uint32_t words[Words] = {record.message, record.wParam, record.lParam};
    for (std::size_t w = 0; w < Words; ++w)
        for (std::size_t b = 0; b < WordBytes; ++b)
            bytes[WordBytes * w + b] = static_cast<char>(words[w] >> (8 * b));
    return bytes;
}

HallRecord DecodeHallRecord(const char *bytes) {
    std::uint32_t words[Words] = {};
    for (std::size_t w = 0; w < Words; ++w)
        for (std::size_t b = WordBytes; b-- > 0;)
            words[w] = (words[w] << 8) | static_cast<std::uint8_t>(bytes[WordBytes * w + b]);
    return {words[0], words[1], words[2]};
}

} // namespace drovash
