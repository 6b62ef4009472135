/*
 * Checks the GBK helpers that write text into a frame field and read it back in three ways: mixed
 * single and double bytes, fixed byte pairs, and one character per byte. A field is an offset and
 * a width. Writes return the number of characters written, zero the unused rest of the field and
 * leave everything outside it untouched. Reads stop at a zero byte, at the field's end or at the
 * frame's end.
 */
#include "protocol/gbk_text.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

const QString OneHundredHan = QString(100, QChar(0x554A)); // 啊, GBK B0 A1

TEST(GbkText, WritesDoubleByteCodesLeadFirstAndZeroesTheRest) {
    Frame frame;
    frame.fill(0xEE);
    // Width 240 from offset 16 covers bytes 16 to 255. The 100 two-byte characters fill 16 to 215,
    // the 40 bytes left become zero, and the background at 15 and 256 stays.
    EXPECT_EQ(WriteGbkText(frame, {16, 240}, OneHundredHan), 100);
    for (std::size_t i = 16; i < 216; i += 2) {
        ASSERT_EQ(frame[i], 0xB0) << i;
        ASSERT_EQ(frame[i + 1], 0xA1) << i;
    }
    for (std::size_t i = 216; i < 256; ++i)
        ASSERT_EQ(frame[i], 0) << i;
    EXPECT_EQ(frame[256], 0xEE) << "bytes past the field stay untouched";
    EXPECT_EQ(frame[15], 0xEE);
}

TEST(GbkText, StopsBeforeACharacterThatWouldNotFit) {
    Frame frame{};
    frame[20] = 0x77;
    // Width 5: 'a' and 'b' take bytes 16 and 17, and the first 啊 takes 18 and 19. The second would
    // need 20 and 21, but only byte 20 is left, so writing stops at 3 characters and byte 20 is
    // zeroed.
    EXPECT_EQ(WriteGbkText(frame, {16, 5}, u"ab啊啊"), 3);
    EXPECT_EQ(frame[16], 'a');
    EXPECT_EQ(frame[18], 0xB0);
    EXPECT_EQ(frame[20], 0) << "the half-written room is zeroed";
}

TEST(GbkText, CharactersWithoutACodeBecomeQuestionMarks) {
    Frame frame{};
    // The character without a GBK code takes a single '?' byte, so 'b' lands right after it at 18.
    WriteGbkText(frame, {16, 10}, u"a\U0001F600b");
    EXPECT_EQ(frame[16], 'a');
    EXPECT_EQ(frame[17], '?');
    EXPECT_EQ(frame[18], 'b');
}

// LastLeadByte decides how a lead byte in the field's last position is read. In the table, with
// width 2 and bytes 'a', B0, A1, TakeAlone yields U+FFFD, while PairWithNext joins the B0 with the
// A1 beyond the field to give 啊.
struct ReadCase {
    const char *name;
    std::vector<std::uint8_t> bytes; // from offset 16
    std::size_t width;
    LastLeadByte lastLead;
    QString mixed;
};

void PrintTo(const ReadCase &c, std::ostream *os) {
    *os << c.name;
}

class MixedText : public testing::TestWithParam<ReadCase> {};

TEST_P(MixedText, Reads) {
    const ReadCase &c = GetParam();
    Frame frame{};
    std::copy(c.bytes.begin(), c.bytes.end(), frame.begin() + 16);
    EXPECT_EQ(ReadMixedText(frame, {16, c.width}, c.lastLead), c.mixed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MixedText,
    testing::Values(
        ReadCase{"LeadAndTrail", {0xB0, 0xA1, 0x00}, 10, LastLeadByte::TakeAlone, u"啊"_qs},
        ReadCase{"AsciiAndChinese",
                 {'h', 'i', 0xB0, 0xA1, '!'},
                 10,
                 LastLeadByte::TakeAlone,
                 u"hi啊!"_qs},
        ReadCase{"FullFieldWithoutTerminator",
                 {'a', 'b', 'c', 'd'},
                 4,
                 LastLeadByte::TakeAlone,
                 u"abcd"_qs},
        ReadCase{
            "LastLeadTakenAlone", {'a', 0xB0, 0xA1}, 2, LastLeadByte::TakeAlone, u"a\uFFFD"_qs},
        ReadCase{"LastLeadPairsWithNextByte",
                 {'a', 0xB0, 0xA1},
                 2,
                 LastLeadByte::PairWithNext,
                 u"a啊"_qs},
        ReadCase{"StopsAtZero", {'a', 0, 'b'}, 10, LastLeadByte::TakeAlone, u"a"_qs}),
    [](const auto &info) { return info.param.name; });

// Byte 271 is the last byte of the frame, so PairWithNext has no next byte to pair with, and the
// result is still one character.
TEST(GbkText, LastLeadAtTheFrameEndNeverReadsPastIt) {
    Frame frame{};
    frame[271] = 0xB0;
    EXPECT_EQ(ReadMixedText(frame, {271, 1}, LastLeadByte::PairWithNext).size(), 1);
}

// Bytes are taken in pairs even when the first of a pair is ASCII, so 'A','B' reads as "AB". The
// pair that begins with zero ends the text, so 'x' is never read.
TEST(GbkText, DoubleByteTextTakesPairsWhateverTheFirstByte) {
    Frame frame{};
    const std::uint8_t bytes[] = {0xB0, 0xA1, 'A', 'B', 0xB0, 0xA1, 0x00, 'x'};
    std::copy(std::begin(bytes), std::end(bytes), frame.begin() + 16);
    EXPECT_EQ(ReadDoubleByteText(frame, {16, 8}), u"啊AB啊"_qs);
    EXPECT_EQ(ReadDoubleByteText(frame, {16, 2}), u"啊"_qs);
}

TEST(GbkText, AsciiTextIsOneCharacterPerByte) {
    Frame frame{};
    const char id[] = "player7";
    std::copy(id, id + 7, frame.begin() + 16);
    // The text stops at the first zero within width 16, or after three bytes when the width is 3.
    EXPECT_EQ(ReadAsciiText(frame, {16, 16}), u"player7"_qs);
    EXPECT_EQ(ReadAsciiText(frame, {16, 3}), u"pla"_qs);
}

TEST(GbkText, FieldsReachingPastTheFrameAreCut) {
    Frame frame;
    frame.fill('z');
    // Only 12 bytes, 260 to 271, lie inside the frame.
    EXPECT_EQ(ReadAsciiText(frame, {260, 100}).size(), 12);
    EXPECT_EQ(ReadDoubleByteText(frame, {269, 100}).size(), 3); // "zz" then a lone "z"
    // From 268 only four bytes remain, so four of the eight ASCII characters are written.
    EXPECT_EQ(WriteGbkText(frame, {268, 100}, u"abcdefgh"), 4);
}

} // namespace
} // namespace drovash
