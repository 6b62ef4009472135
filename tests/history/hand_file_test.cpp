/*
 * Tests the hand file format. A written hand must read back field for field, and the header must
 * read from the front of the file alone. Every truncation must be reported as such, each kind of
 * damage must get its own error, and random bytes must never pass as a hand.
 */
#include "history/hand_file.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace drovash {
namespace {

// Filling every byte with a per-entry value makes any swapped or shifted frame show up in the
// comparison.
Frame FrameOf(std::uint8_t command, std::uint8_t fill) {
    Frame frame{};
    frame.fill(fill);
    frame[FrameAt::Command] = command;
    return frame;
}

HandFile SampleHand() {
    HandFile hand;
    hand.header.startedMs = 1'797'000'000'123;
    hand.header.account = QStringLiteral("alice");
    hand.header.room = QStringLiteral("新手房 1");
    // The figures, in order: finished, coins, landlord, hand score, coin change, coins after.
    hand.header.figures = {true, false, true, -60, -58, 942};
    // Times never decrease, two entries share 0 ms, and both directions appear.
    hand.entries = {{0, FrameWay::Received, FrameOf(18, 1)},
                    {0, FrameWay::Received, FrameOf(1, 2)},
                    {1500, FrameWay::Sent, FrameOf(3, 3)},
                    {9000, FrameWay::Received, FrameOf(9, 4)}};
    return hand;
}

TEST(HandFile, ReadsBackWhatWasWritten) {
    const HandFile hand = SampleHand();
    const HandFileRead read = ReadHandFile(WriteHandFile(hand));
    ASSERT_EQ(read.error, HandFileError::None);
    EXPECT_EQ(read.hand.header.startedMs, hand.header.startedMs);
    EXPECT_EQ(read.hand.header.account, hand.header.account);
    EXPECT_EQ(read.hand.header.room, hand.header.room);
    const HandFigures &f = read.hand.header.figures;
    EXPECT_TRUE(f.finished);
    EXPECT_FALSE(f.coins);
    EXPECT_TRUE(f.landlord);
    EXPECT_EQ(f.handScore, -60);
    EXPECT_EQ(f.coinChange, -58);
    EXPECT_EQ(f.coinsAfter, 942);
    ASSERT_EQ(read.hand.entries.size(), hand.entries.size());
    for (std::size_t i = 0; i < hand.entries.size(); ++i) {
        EXPECT_EQ(read.hand.entries[i].ms, hand.entries[i].ms);
        EXPECT_EQ(read.hand.entries[i].way, hand.entries[i].way);
        EXPECT_EQ(read.hand.entries[i].frame, hand.entries[i].frame);
    }
}

TEST(HandFile, HeaderReadsFromTheFrontAlone) {
    const QByteArray bytes = WriteHandFile(SampleHand());
    // The first HandHeaderBytesAtMost bytes are enough for the header of this hand.
    const HandHeaderRead read = ReadHandHeader(bytes.left(HandHeaderBytesAtMost));
    ASSERT_EQ(read.error, HandFileError::None);
    EXPECT_EQ(read.header.room, QStringLiteral("新手房 1"));
    EXPECT_EQ(read.header.figures.coinsAfter, 942);
}

// Every cut of a good file is reported, never read as a shorter hand.
TEST(HandFile, EveryCutShortFileIsTruncated) {
    const QByteArray bytes = WriteHandFile(SampleHand());
    EXPECT_EQ(ReadHandFile({}).error, HandFileError::Empty);
    for (qsizetype n = 1; n < bytes.size(); ++n) {
        const HandFileError error = ReadHandFile(bytes.left(n)).error;
        // A cut within the first 8 bytes may instead be judged not a hand file at all.
        EXPECT_TRUE(error == HandFileError::Truncated ||
                    (n < 8 && error == HandFileError::NotAHandFile))
            << "cut at " << n;
    }
}

TEST(HandFile, SaysWhatIsWrong) {
    const QByteArray good = WriteHandFile(SampleHand());
    struct Case {
        const char *name;
        QByteArray bytes;
        HandFileError error;
    };
    QByteArray newer = good;
    // The test treats byte 8 as the format version; 2 is one the reader does not know.
    newer[8] = 2;
    QByteArray longer = good + QByteArray(3, 'x');
    QByteArray backwards = good;
    // The last entry's time, just after the count and three entries.
    const qsizetype lastEntry = good.size() - 277;
    backwards[lastEntry] = 0;
    backwards[lastEntry + 1] = 0;
    QByteArray badWay = good;
    // Four bytes into the entry is its direction; 7 is neither received nor sent.
    badWay[lastEntry + 4] = 7;
    QByteArray hugeCount = good;
    // The 4-byte count sits just before the four entries; 0x7f in its last byte claims far more
    // frames than follow.
    const qsizetype count = good.size() - 4 * 277 - 4;
    hugeCount[count + 3] = 0x7f;
    const std::vector<Case> cases = {
        {"empty", {}, HandFileError::Empty},
        {"text", QByteArray("hello, this is not a hand"), HandFileError::NotAHandFile},
        {"newer version", newer, HandFileError::UnknownVersion},
        {"bytes after the last frame", longer, HandFileError::Damaged},
        {"time running backwards", backwards, HandFileError::Damaged},
        {"neither arrived nor sent", badWay, HandFileError::Damaged},
        {"huge frame count", hugeCount, HandFileError::Damaged},
    };
    for (const Case &c : cases) {
        const HandFileRead read = ReadHandFile(c.bytes);
        EXPECT_EQ(read.error, c.error) << c.name;
        // A failed read yields no entries, never part of a hand.
        EXPECT_TRUE(read.hand.entries.empty()) << c.name;
        EXPECT_FALSE(HandFileErrorText(c.error).isEmpty()) << c.name;
    }
}

TEST(HandFile, RandomBytesNeverReadAsAHand) {
    // A fixed seed makes the 200 random inputs the same on every run.
    QRandomGenerator random(30);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes(random.bounded(1, 2000), '\0');
        for (char &b : bytes)
            b = static_cast<char>(random.bounded(256));
        EXPECT_NE(ReadHandFile(bytes).error, HandFileError::None);
    }
}

} // namespace
} // namespace drovash
