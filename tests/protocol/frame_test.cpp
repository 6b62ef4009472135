/*
 * Checks the frame helpers: little-endian reads and writes of 16, 32 and 64-bit values, reads and
 * writes that run past the frame's end, and the decimal log line of a frame.
 */
#include "protocol/frame.h"
#include "protocol/frame_log.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

TEST(Frame, LittleEndianReadsAndWrites) {
    Frame frame{};
    WriteU32(frame, 40, 0x11223344u);
    EXPECT_EQ(frame[40], 0x44);
    EXPECT_EQ(frame[43], 0x11);
    EXPECT_EQ(ReadU32(frame, 40), 0x11223344u);
    EXPECT_EQ(ReadU16(frame, 42), 0x1122);
    WriteU32(frame, 44, 0x8899AABBu);
    EXPECT_EQ(ReadU64(frame, 40), 0x8899AABB11223344u);
    EXPECT_EQ(ReadU32Array<2>(frame, 40), (std::array<std::uint32_t, 2>{0x11223344u, 0x8899AABBu}));
}

TEST(Frame, ReadsPastTheEndAreZeroAndWritesStop) {
    Frame frame;
    frame.fill(0xFF);
    // Byte 271 is the frame's last byte, so a word at 270 keeps its two inside bytes (0xFFFF) and
    // reads the two outside as zero. A 64-bit read at 268 gives only the low four bytes, and the
    // third word of the array at 264 lies wholly outside.
    EXPECT_EQ(ReadU32(frame, 270), 0xFFFFu);
    EXPECT_EQ(ReadU32(frame, 5000), 0u);
    EXPECT_EQ(ReadU64(frame, 268), 0xFFFFFFFFu);
    EXPECT_EQ(ReadU32Array<3>(frame, 264),
              (std::array<std::uint32_t, 3>{0xFFFFFFFFu, 0xFFFFFFFFu, 0u}));
    // A write at 270 sets the two bytes inside the frame and drops the rest.
    WriteU32(frame, 270, 0);
    EXPECT_EQ(frame[271], 0);
}

TEST(Frame, LogLineListsEveryByteInDecimal) {
    Frame frame{};
    frame[0] = 255;
    frame[3] = 18;
    const std::string line = FrameLogLine(SentPrefix, frame);
    // After the prefix, each byte is written in decimal and followed by one blank, so the count of
    // blanks equals FrameSize and the line ends in a blank.
    EXPECT_EQ(line.rfind("发送指令：255 0 0 18 0 ", 0), 0u);
    std::size_t blanks = 0;
    for (char c : line)
        blanks += c == ' ';
    EXPECT_EQ(blanks, FrameSize);
    EXPECT_EQ(line.back(), ' ');
}

} // namespace
} // namespace drovash
