#pragma once
// Byte strings written as hex in the tests, the way the wire is read.

#include <cstdint>
#include <string_view>
#include <vector>

namespace drovash::testing {

using Bytes = std::vector<std::uint8_t>;

// "05 02 00 02" -> {5, 2, 0, 2}; blanks are ignored.
inline Bytes Hex(std::string_view text) {
    auto nibble = [](char c) {
        return static_cast<std::uint8_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    };
    Bytes bytes;
    std::uint8_t high = 0;
    bool haveHigh = false;
    for (const char c : text) {
        if (c == ' ')
            continue;
        if (haveHigh)
            bytes.push_back(static_cast<std::uint8_t>(high << 4 | nibble(c)));
        else
            high = nibble(c);
        haveHigh = !haveHigh;
    }
    return bytes;
}

inline Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes joined;
    for (const Bytes &part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

} // namespace drovash::testing
