#pragma once
// The records hall and table exchange over the hall socket, in both
// directions: message number, wParam, lParam, each an unsigned 32-bit
// little-endian number.

#include <array>
#include <cstdint>

namespace drovash {

struct HallRecord {
    std::uint32_t message = 0;
    std::uint32_t wParam = 0;
    std::uint32_t lParam = 0;
    bool operator==(const HallRecord &) const = default;
};

inline constexpr int HallRecordSize = 12;
std::array<char, HallRecordSize> EncodeHallRecord(const HallRecord &record);
// Reads the HallRecordSize bytes from `bytes`.
HallRecord DecodeHallRecord(const char *bytes);

} // namespace drovash
