#include "server/table_fixture.h"

#include "protocol/gbk_text.h"
#include "protocol/outbound_frames.h"
#include "support/wait.h"

namespace drovash::server {
namespace {

std::string AsciiAt(const Frame &frame, std::size_t offset) {
    return ReadAsciiText(frame, {offset, 16}).toStdString();
}

TEST_F(ServerTableTest, LoginRepliesCarryTurnTimeAdAndSeating) {
    Open(QuickTable(1));
    ScriptedPlayer &alice = Join("alice");
    const Frame &reply = alice.Frames()[0];
    EXPECT_EQ(reply[15], 1);
    EXPECT_EQ(reply[11], 5);
    EXPECT_EQ(ReadAsciiText(reply, {16, 100}), "http://127.0.0.1/ad.html");

    ScriptedPlayer &bob = Join("bob");
    // Alice hears of Bob; Bob gets all three seats, his own first.
    ASSERT_TRUE(testing::WaitUntil([&] { return alice.Find(20, 3) >= 0; }));
    std::vector<int> bobSeats;
    for (int i = bob.Find(20); i >= 0; i = bob.Find(20, static_cast<std::size_t>(i) + 1)) {
        const Frame &seat = bob.Frames()[static_cast<std::size_t>(i)];
        EXPECT_EQ(seat[6], 2) << "receiver's own seat bit";
        EXPECT_FALSE(ReadMixedText(seat, {16, 32}, LastLeadByte::TakeAlone).isEmpty());
        EXPECT_FALSE(ReadDoubleByteText(seat, {112, 16}).isEmpty()); // level title
        bobSeats.push_back(seat[226]);
    }
    EXPECT_EQ(bobSeats, (std::vector<int>{2, 4, 1}));
    EXPECT_EQ(AsciiAt(alice.Frames()[static_cast<std::size_t>(alice.Find(20, 3))], 168), "bob");

    // The computer player is ready from the start.
    const int robot = bob.Find(20, 0);
    EXPECT_EQ(bob.Frames()[static_cast<std::size_t>(robot + 1)][208], 1);
}

TEST_F(ServerTableTest, RefusesBadTokensAndAFullTable) {
    Open(QuickTable(2));
    ScriptedPlayer stranger(server_->Port(), "eve");
    stranger.SendLogin("not-a-token");
    ASSERT_TRUE(stranger.WaitFor(18));
    EXPECT_NE(stranger.Frames()[0][15], 1);

    Join("alice");
    ScriptedPlayer late(server_->Port(), "late");
    late.SendLogin();
    ASSERT_TRUE(late.WaitFor(18));
    EXPECT_EQ(late.Frames()[0][15], 2);
}

TEST_F(ServerTableTest, ReadyIsAnnouncedToTheOthers) {
    Open(QuickTable(1));
    ScriptedPlayer &alice = Join("alice");
    ScriptedPlayer &bob = Join("bob");
    alice.Send(BuildReadyFrame(1));
    ASSERT_TRUE(bob.WaitFor(23));
    EXPECT_EQ(AsciiAt(bob.Frames()[static_cast<std::size_t>(bob.Find(23))], 16), "alice");
}

TEST_F(ServerTableTest, ChatIsRelayedWithTheSpeakersSeatAndBubbleFlag) {
    Open(QuickTable(1));
    ScriptedPlayer &alice = Join("alice");
    ScriptedPlayer &bob = Join("bob");
    Frame line = BuildChatFrame(4 /* a lie the server ignores */, 0);
    WriteGbkText(line, {16, 200}, QString::fromUtf16(u"你好，大家好"));
    line[5] = 1;
    alice.Send(line);
    ASSERT_TRUE(bob.WaitFor(19));
    const Frame &heard = bob.Frames()[static_cast<std::size_t>(bob.Find(19))];
    EXPECT_EQ(heard[6], 1);
    EXPECT_EQ(heard[5], 1);
    EXPECT_EQ(heard[11], 0);
    EXPECT_EQ(ReadMixedText(heard, {16, 200}, LastLeadByte::TakeAlone),
              QString::fromUtf16(u"你好，大家好"));
    EXPECT_TRUE(alice.WaitFor(19)); // the speaker hears its own line too
}

TEST_F(ServerTableTest, JunkFramesNeverUpsetTheTable) {
    Open(QuickTable(2));
    ScriptedPlayer &alice = Join("alice");
    alice.Send(BuildReadyFrame(1));
    ASSERT_TRUE(alice.WaitFor(1));
    Frame junk{};
    for (int command = 0; command < 40; ++command) {
        for (std::size_t i = 0; i < FrameSize; ++i)
            junk[i] =
                static_cast<std::uint8_t>((i * 37 + static_cast<std::size_t>(command) * 11) & 0xFF);
        junk[FrameAt::Command] = static_cast<std::uint8_t>(command == 16 ? 0 : command);
        alice.Send(junk);
    }
    alice.Send(BuildKeepAliveFrame(1));
    Advance(60000);
    EXPECT_TRUE(alice.IsConnected());
}

} // namespace
} // namespace drovash::server
