/*
 * Checks that a hall record packs message, wParam and lParam into twelve bytes as three
 * little-endian 32-bit values and decodes them back unchanged; for example 0x112 starts with 12
 * 01.
 */
#include "protocol/hall_record.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

TEST(HallRecord, TwelveLittleEndianBytes) {
    const auto bytes = EncodeHallRecord({0x112, 0xF120, 0x01020304});
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[0]), 0x12);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[1]), 0x01);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[4]), 0x20);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[11]), 0x01);
    const HallRecord back = DecodeHallRecord(bytes.data());
    EXPECT_EQ(back.message, 0x112u);
    EXPECT_EQ(back.wParam, 0xF120u);
    EXPECT_EQ(back.lParam, 0x01020304u);
}

} // namespace
} // namespace drovash
