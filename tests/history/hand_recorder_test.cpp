#include "history/hand_recorder.h"

#include "protocol/inbound_commands.h"
#include "protocol/outbound_frames.h"

#include <gtest/gtest.h>

namespace drovash {
namespace {

// Every frame is addressed to our seat 1; a profile names its own seat in byte 226.
Frame Received(std::uint8_t command, std::uint8_t profileSeat = 1) {
    Frame frame{};
    frame[FrameAt::Command] = command;
    frame[FrameAt::Seat] = 1;
    frame[226] = profileSeat;
    frame[FrameAt::SessionTag] = 0xAB;
    frame[FrameAt::SessionTag + 1] = 0xCD;
    return frame;
}

std::vector<std::uint8_t> Commands(const HandFile &hand) {
    std::vector<std::uint8_t> commands;
    for (const HandEntry &entry : hand.entries)
        commands.push_back(CommandOf(entry.frame));
    return commands;
}

TEST(HandRecorder, KeepsTheSetUpAndTheHandFromDealToSettlement) {
    HandRecorder recorder;
    recorder.Received(Received(Inbound::LoginReply), 10.0, 5000);
    recorder.Received(Received(Inbound::SeatInfo, 1), 10.1, 5100);
    recorder.Received(Received(Inbound::SeatInfo, 2), 10.2, 5200);
    recorder.Received(Received(Inbound::SeatInfo, 2), 10.3, 5300); // the seat's newer profile
    recorder.Received(Received(Inbound::Chat), 11.0, 6000);        // before the deal: not kept
    EXPECT_FALSE(recorder.InHand());
    recorder.Received(Received(Inbound::Deal), 20.0, 7000);
    recorder.Received(Received(Inbound::Bidding), 21.25, 8250);
    recorder.Sent(BuildBidFrame(1, 20), 22.0);
    recorder.Received(Received(Inbound::Settlement), 30.0, 17000);
    const auto hand = recorder.Finish({});
    ASSERT_TRUE(hand);
    EXPECT_FALSE(recorder.InHand());
    EXPECT_EQ(hand->header.startedMs, 7000);
    EXPECT_EQ(Commands(*hand),
              (std::vector<std::uint8_t>{Inbound::LoginReply, Inbound::SeatInfo, Inbound::SeatInfo,
                                         Inbound::Deal, Inbound::Bidding, Command::Bid,
                                         Inbound::Settlement}));
    std::vector<std::int32_t> times;
    for (const HandEntry &entry : hand->entries)
        times.push_back(entry.ms);
    EXPECT_EQ(times, (std::vector<std::int32_t>{0, 0, 0, 0, 1250, 2000, 10000}));
    EXPECT_EQ(hand->entries[2].way, FrameWay::Received);
    EXPECT_EQ(hand->entries[5].way, FrameWay::Sent);
    EXPECT_FALSE(recorder.Finish({})); // nothing until the next deal
}

// The session tag and the login frames would let someone else sit down as
// the player: none of them is ever kept.
TEST(HandRecorder, KeepsNothingThatLogsIn) {
    HandRecorder recorder;
    recorder.Received(Received(Inbound::LoginReply), 1.0, 0);
    recorder.Received(Received(Inbound::Deal), 2.0, 0);
    auto login = BuildLoginFrame("alice", "0123456789abcdef0123456789abcdef");
    ASSERT_TRUE(login);
    recorder.Sent(*login, 2.5);
    Frame reconnect = *login;
    reconnect[FrameAt::Command] = Command::ReconnectLogin;
    recorder.Sent(reconnect, 2.6);
    recorder.Sent(BuildKeepAliveFrame(1), 2.7);
    recorder.Sent(BuildPassFrame(1), 2.8);
    recorder.Received(Received(Inbound::ReconnectReply), 3.0, 0);
    const auto hand = recorder.Finish({});
    ASSERT_TRUE(hand);
    for (const HandEntry &entry : hand->entries) {
        if (entry.way == FrameWay::Sent) {
            EXPECT_EQ(CommandOf(entry.frame), Command::Play); // the pass
        }
        EXPECT_EQ(entry.frame[FrameAt::SessionTag], 0);
        EXPECT_EQ(entry.frame[FrameAt::SessionTag + 1], 0);
        const QByteArray bytes(reinterpret_cast<const char *>(entry.frame.data()), FrameSize);
        EXPECT_FALSE(bytes.contains("0123456789abcdef"));
    }
    EXPECT_EQ(hand->entries.size(), 4u); // the login reply, the deal, the pass, the reconnect reply
}

TEST(HandRecorder, ADealOverAnOpenHandStartsItAgain) {
    HandRecorder recorder;
    recorder.Received(Received(Inbound::Deal), 1.0, 100);
    recorder.Received(Received(Inbound::Bidding), 2.0, 200);
    recorder.Received(Received(Inbound::Deal), 5.0, 500);
    const auto hand = recorder.Finish({});
    ASSERT_TRUE(hand);
    EXPECT_EQ(Commands(*hand), (std::vector<std::uint8_t>{Inbound::Deal}));
    EXPECT_EQ(hand->header.startedMs, 500);
}

} // namespace
} // namespace drovash

namespace drovash {
namespace {

// The server sends a profile when a player sits down, not after each hand: a
// later hand starts from the profiles as the table holds them at its deal.
TEST(HandRecorder, KeepsTheProfilesAsRestatedAtTheDeal) {
    HandRecorder recorder;
    recorder.Received(Received(Inbound::SeatInfo, 2), 1.0, 0);
    recorder.Restate([](Frame &profile) { profile[100] = 7; });
    recorder.Received(Received(Inbound::Deal), 2.0, 0);
    const auto hand = recorder.Finish({});
    ASSERT_TRUE(hand);
    ASSERT_EQ(CommandOf(hand->entries[0].frame), Inbound::SeatInfo);
    EXPECT_EQ(hand->entries[0].frame[100], 7);
}

} // namespace
} // namespace drovash
