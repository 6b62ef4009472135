/*
 * Tests the connection's SendCommand through a pump fixture. Chat frames get the pending chat line
 * written from offset 16, cut to one hundred characters and zero-filled up to offset 256, and that
 * line is consumed. Other frames are queued byte for byte and leave the line alone. Queued frames
 * are taken from the connection's rings and leave the socket one per pump tick, in order, only
 * while it is connected; send task 0 is armed on queueing and disarmed once the queue is empty.
 */
#include "pump_fixture.h"

#include "protocol/outbound_frames.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

struct ChatCase {
    const char *name;
    QString text;
    std::size_t textEnd; // first zero offset after the written text
};

void PrintTo(const ChatCase &c, std::ostream *os) {
    *os << c.name;
}

class ChatText : public ::testing::TestWithParam<ChatCase> {};

TEST_P(ChatText, IsCutToOneHundredCharactersAndZeroFilled) {
    PumpFixture f;
    QString chat = GetParam().text;
    Frame frame = BuildChatFrame(2, 0);
    // Nonzero bytes here prove that SendCommand itself clears every byte past the text, not just a
    // frame that was already zero.
    std::fill(frame.begin() + 16, frame.begin() + 256, 0x55); // leftovers must go
    f.connection.SendCommand(frame, chat);
    EXPECT_TRUE(chat.isEmpty()) << "the pending line is consumed";
    Frame queued;
    ASSERT_TRUE(f.connection.rings.TakeQueuedFrame(queued));
    // Bytes from 16 up to textEnd must be nonzero, which the 'x' text satisfies, and the rest up
    // to 256 must be zero. For the empty line both loops start at 16, so the whole area must be
    // zero.
    for (std::size_t i = 16; i < GetParam().textEnd; ++i)
        ASSERT_NE(queued[i], 0) << i;
    for (std::size_t i = GetParam().textEnd; i < 256; ++i)
        ASSERT_EQ(queued[i], 0) << i;
}

// Worked ends: 100 'x' fill offsets 16..115, so textEnd is 116, and 101 or 150 are cut to that
// same 116. The 100 characters of 0x554A end at 216, so each takes two bytes.
INSTANTIATE_TEST_SUITE_P(Lines, ChatText,
                         ::testing::Values(ChatCase{"Empty", QString(), 16},
                                           ChatCase{"ExactlyOneHundred", QString(100, u'x'), 116},
                                           ChatCase{"OneHundredAndOne", QString(101, u'x'), 116},
                                           ChatCase{"OneHundredFifty", QString(150, u'x'), 116},
                                           ChatCase{"OneHundredChinese",
                                                    QString(100, QChar(0x554A)), 216}),
                         [](const auto &param) { return std::string(param.param.name); });

TEST(SendCommand, OtherFramesAreQueuedByteForByte) {
    PumpFixture f;
    QString chat = u"stays"_qs;
    Frame frame = BuildPassFrame(1);
    // Each byte holds its own offset, so any rewrite of the text area would fail the whole-frame
    // comparison below.
    for (std::size_t i = 16; i < 256; ++i)
        frame[i] = static_cast<std::uint8_t>(i);
    f.connection.SendCommand(frame, chat);
    Frame queued;
    ASSERT_TRUE(f.connection.rings.TakeQueuedFrame(queued));
    EXPECT_EQ(queued, frame);
    EXPECT_EQ(chat, u"stays"_qs);
    EXPECT_TRUE(f.state.TaskOn[0]);
}

TEST(SendCommand, FramesLeaveOnePerTickInOrder) {
    PumpFixture f;
    f.socket.state = SocketState::Connected;
    f.connection.SendCommand(NumberedFrame(7, 1));
    f.connection.SendCommand(NumberedFrame(7, 2));
    f.pump.Tick();
    ASSERT_EQ(f.SentFrames().size(), 1u);
    f.pump.Tick();
    ASSERT_EQ(f.SentFrames().size(), 2u);
    // Byte 100 carries the number given to NumberedFrame, which shows the first frame queued left
    // first.
    EXPECT_EQ(f.SentFrames()[0][100], 1);
    EXPECT_EQ(f.SentFrames()[1][100], 2);
    f.pump.Tick();
    EXPECT_FALSE(f.state.TaskOn[0]) << "the send task disarms once the queue is empty";
}

TEST(SendCommand, FramesWaitWhileDisconnected) {
    PumpFixture f;
    f.connection.SendCommand(NumberedFrame(7, 1));
    // Five ticks without a connection send nothing; the frame stays queued and goes out on the
    // first tick after connecting.
    f.Ticks(5);
    EXPECT_TRUE(f.socket.sent.isEmpty());
    f.socket.state = SocketState::Connected;
    f.pump.Tick();
    EXPECT_EQ(f.SentFrames().size(), 1u);
}

} // namespace
} // namespace drovash
