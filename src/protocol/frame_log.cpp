/*
 * Builds the log line by appending each byte's decimal digits and a blank to the prefix.
 */
#include "protocol/frame_log.h"

#include <charconv>

namespace drovash {

std::string FrameLogLine(std::string_view prefix, const Frame &frame) {
    std::string line(prefix);
    // At most four characters a byte: three digits and the blank.
    line.reserve(prefix.size() + FrameSize * 4);
    char digits[4];
    for (std::uint8_t byte : frame) {
        auto end = std::to_chars(digits, digits + sizeof digits, byte).ptr;
        line.append(digits, end);
        line.push_back(' ');
    }
    return line;
}

} // namespace drovash
