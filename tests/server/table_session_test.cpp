/*
 * Checks, over real loopback connections through the ServerTableTest fixture, what players see:
 * the login reply, the seat-info frames with command 20, the ready notice, open and addressed
 * chat, refused logins, malformed frames and the pause between hands. Each test opens a table from
 * QuickTable with some computer seats and joins scripted players. It then reads fixed byte offsets
 * of the frames they received. Find returns -1 when no frame matches, and WaitFor or WaitUntil
 * give the socket traffic time to arrive.
 */
#include "server/table_fixture.h"

#include "protocol/gbk_text.h"
#include "protocol/outbound_frames.h"
#include "support/wait.h"

namespace drovash::server {
namespace {

// Reads a 16-byte ASCII field at offset and returns it as a std::string for direct comparison.
std::string AsciiAt(const Frame &frame, std::size_t offset) {
    return ReadAsciiText(frame, {offset, 16}).toStdString();
}

TEST_F(ServerTableTest, LoginRepliesCarryTurnTimeAdAndSeating) {
    Open(QuickTable(1));
    ScriptedPlayer &alice = Join("alice");
    const Frame &reply = alice.Frames()[0];
    // Byte 15 is 1 for an accepted login, while the refusal test sees other values there. Byte 11
    // carries QuickTable's turnSeconds, 5, and the ad address is ASCII from byte 16, up to 100
    // bytes.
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
        // Byte 226 is the seat bit that each seat frame describes.
        bobSeats.push_back(seat[226]);
    }
    // Bob's own seat 1 (bit 2) comes first, then the computer at seat 2 (bit 4), then alice at
    // seat 0 (bit 1).
    EXPECT_EQ(bobSeats, (std::vector<int>{2, 4, 1}));
    EXPECT_EQ(AsciiAt(alice.Frames()[static_cast<std::size_t>(alice.Find(20, 3))], 168), "bob");

    // The computer player is ready from the start.
    const int robot = bob.Find(20, 0);
    EXPECT_EQ(bob.Frames()[static_cast<std::size_t>(robot + 1)][208], 1);
}

TEST_F(ServerTableTest, AnAccountKeepsItsProfileFromLoginToLogin) {
    Open(QuickTable(2));
    // The account's own seat-info frame: nick, picture, gender, coins, title.
    const auto profileOf = [](const ScriptedPlayer &player) {
        // Bytes 16 up to 208 of the account's own first seat frame are the profile compared across
        // logins.
        const Frame &own = player.Frames()[static_cast<std::size_t>(player.Find(20))];
        return std::vector<std::uint8_t>(own.begin() + 16, own.begin() + 208);
    };
    std::vector<std::vector<std::uint8_t>> seen;
    // Each login leaves by its own seat bit and waits for the disconnect, so the next one starts a
    // new session.
    for (int login = 0; login < 4; ++login) {
        SCOPED_TRACE(login);
        ScriptedPlayer &alice = Join("alice");
        ASSERT_TRUE(alice.WaitFor(20));
        seen.push_back(profileOf(alice));
        const int seat = alice.Seat();
        ASSERT_GE(seat, 0);
        alice.Send(BuildLeaveFrame(static_cast<std::uint8_t>(1 << seat)));
        ASSERT_TRUE(testing::WaitUntil([&] { return !alice.IsConnected(); }));
    }
    for (std::size_t login = 1; login < seen.size(); ++login)
        EXPECT_EQ(seen[login], seen[0]) << "login " << login;
}

TEST_F(ServerTableTest, RefusesBadTokensAndAFullTable) {
    Open(QuickTable(2));
    ScriptedPlayer stranger(server_->Port(), "eve");
    // A bad token is refused with byte 15 other than 1. Then two computer seats plus alice fill
    // the table, so the next login gets 2.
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
    // Byte 5 is the bubble flag, and the relay must keep it.
    line[5] = 1;
    alice.Send(line);
    ASSERT_TRUE(bob.WaitFor(19));
    const Frame &heard = bob.Frames()[static_cast<std::size_t>(bob.Find(19))];
    // Byte 6 is the speaker's real seat bit, alice's 1, not the 4 the frame claimed. Byte 11 is 0
    // for a line to everyone.
    EXPECT_EQ(heard[6], 1);
    EXPECT_EQ(heard[5], 1);
    EXPECT_EQ(heard[11], 0);
    EXPECT_EQ(ReadMixedText(heard, {16, 200}, LastLeadByte::TakeAlone),
              QString::fromUtf16(u"你好，大家好"));
    EXPECT_TRUE(alice.WaitFor(19)); // the speaker hears its own line too
}

TEST_F(ServerTableTest, ALineToOnePlayerIsHeardByTheTwoOfThemOnly) {
    Open(QuickTable(0));
    const auto seats = JoinBySeat({"alice", "bob", "carol"});
    ASSERT_TRUE(seats[0] && seats[1] && seats[2]);
    ScriptedPlayer &alice = *seats[0];
    Frame secret = BuildChatFrame(1, 2); // to the player in seat 2
    WriteGbkText(secret, {16, 200}, QStringLiteral("psst"));
    alice.Send(secret);
    Frame open = BuildChatFrame(1, 0);
    WriteGbkText(open, {16, 200}, QStringLiteral("hello all"));
    alice.Send(open);
    const auto chatLines = [](const ScriptedPlayer &p) {
        int count = 0;
        for (int i = p.Find(19); i >= 0; i = p.Find(19, static_cast<std::size_t>(i) + 1))
            ++count;
        return count;
    };
    for (ScriptedPlayer *p : {seats[0], seats[1]})
        ASSERT_TRUE(testing::WaitUntil([&] { return chatLines(*p) == 2; })) << p->Account();
    // Carol's first line is the open one: the line before it never reached her.
    ASSERT_TRUE(seats[2]->WaitFor(19));
    const Frame &first = seats[2]->Frames()[static_cast<std::size_t>(seats[2]->Find(19))];
    EXPECT_EQ(ReadMixedText(first, {16, 200}, LastLeadByte::TakeAlone),
              QStringLiteral("hello all"));
    const Frame &heard = seats[1]->Frames()[static_cast<std::size_t>(seats[1]->Find(19))];
    EXPECT_EQ(heard[6], 1);
    // Byte 11 keeps the addressee as sent, seat 2.
    EXPECT_EQ(heard[11], 2);
    EXPECT_EQ(ReadMixedText(heard, {16, 200}, LastLeadByte::TakeAlone), QStringLiteral("psst"));
}

TEST_F(ServerTableTest, ALineToNoPlayerAtTheTableIsHeardByNobody) {
    Open(QuickTable(0));
    const auto seats = JoinBySeat({"alice", "bob"});
    int emptySeat = -1;
    for (int s = 0; s < kSeats; ++s)
        if (!seats[static_cast<std::size_t>(s)])
            emptySeat = s;
    ASSERT_GE(emptySeat, 0);
    std::vector<ScriptedPlayer *> seated;
    for (ScriptedPlayer *p : seats)
        if (p)
            seated.push_back(p);
    ASSERT_EQ(seated.size(), 2u);
    ScriptedPlayer &speaker = *seated[0];
    const auto heard = [](const ScriptedPlayer &p) {
        QStringList lines;
        for (int i = p.Find(19); i >= 0; i = p.Find(19, static_cast<std::size_t>(i) + 1))
            lines << ReadMixedText(p.Frames()[static_cast<std::size_t>(i)], {16, 200},
                                   LastLeadByte::TakeAlone);
        return lines;
    };
    struct Case {
        const char *name;
        std::uint8_t addressed;
    };
    // Each address matches no one seated: the empty seat's bit, bits 1 and 2 together (3), and bit
    // 8, beyond the three seats.
    const Case cases[] = {{"the empty seat", static_cast<std::uint8_t>(1 << emptySeat)},
                          {"two seats at once", 3},
                          {"no seat's bit", 8}};
    QStringList open;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Frame stray = BuildChatFrame(1, c.addressed);
        WriteGbkText(stray, {16, 200}, QStringLiteral("psst"));
        speaker.Send(stray);
        // The open line after it shows the stray one went nowhere.
        Frame all = BuildChatFrame(1, 0);
        WriteGbkText(all, {16, 200}, QString::fromLatin1(c.name));
        speaker.Send(all);
        // open holds every open line so far. Each seated player must have heard exactly these, so
        // a stray line that got through would make the lists differ.
        open << QString::fromLatin1(c.name);
        for (ScriptedPlayer *p : seated)
            EXPECT_TRUE(testing::WaitUntil([&] { return heard(*p).size() >= open.size(); }))
                << p->Account();
        for (ScriptedPlayer *p : seated)
            EXPECT_EQ(heard(*p), open) << p->Account();
    }
}

TEST_F(ServerTableTest, ComputerPlayersNowAndThenAnswerWithAQuickPhrase) {
    Open(QuickTable(2));
    ScriptedPlayer &alice = Join("alice");
    ASSERT_TRUE(testing::WaitUntil([&] { return alice.Seat() >= 0; }));
    // own is alice's seat bit.
    const int own = 1 << alice.Seat();
    const auto computerPhrase = [&] {
        for (int i = alice.Find(19); i >= 0; i = alice.Find(19, static_cast<std::size_t>(i) + 1)) {
            const Frame &f = alice.Frames()[static_cast<std::size_t>(i)];
            // A computer's phrase is a bubble line (byte 5 set) from a nonzero seat bit other than
            // alice's.
            if (f[5] == 1 && f[6] != own && f[6] != 0)
                return true;
        }
        return false;
    };
    // Up to 20 lines, each waiting up to 200 ms for a reply, since the computers answer only now
    // and then.
    for (int line = 0; line < 20 && !computerPhrase(); ++line) {
        Frame frame = BuildChatFrame(static_cast<std::uint8_t>(own), 0);
        WriteGbkText(frame, {16, 200}, QStringLiteral("hi"));
        alice.Send(frame);
        testing::WaitUntil([&] { return computerPhrase(); }, 200);
    }
    EXPECT_TRUE(computerPhrase());
}

TEST_F(ServerTableTest, JunkFramesNeverUpsetTheTable) {
    Open(QuickTable(2));
    ScriptedPlayer &alice = Join("alice");
    alice.Send(BuildReadyFrame(1));
    ASSERT_TRUE(alice.WaitFor(1));
    Frame junk{};
    for (int command = 0; command < 40; ++command) {
        // The pattern shifts with each command, so every junk frame differs; for command 0, byte 1
        // is 37.
        for (std::size_t i = 0; i < FrameSize; ++i)
            junk[i] =
                static_cast<std::uint8_t>((i * 37 + static_cast<std::size_t>(command) * 11) & 0xFF);
        // Command 16 is sent as 0; every other value from 0 to 39 is sent as itself.
        junk[FrameAt::Command] = static_cast<std::uint8_t>(command == 16 ? 0 : command);
        alice.Send(junk);
    }
    alice.Send(BuildKeepAliveFrame(1));
    // A keep-alive followed by 60 seconds on the clock; the connection must survive both.
    Advance(60000);
    EXPECT_TRUE(alice.IsConnected());
}

TEST_F(ServerTableTest, HandPauseHoldsTheNextHandThatLongAfterASettlement) {
    TableOptions options = QuickTable(3);
    options.handPauseMs = 2000;
    Open(options);
    Advance(0); // computers with no think time play a whole hand at once
    // With three computers and no humans, Advance(0) settles hand 1. At 1,999 ms hand 2 has not
    // settled, and at 2,000 ms it has, within the same tick.
    ASSERT_EQ(server_->Engine().HandsSettled(), 1);
    Advance(1999);
    EXPECT_EQ(server_->Engine().HandsSettled(), 1);
    Advance(1);
    EXPECT_EQ(server_->Engine().HandsSettled(), 2);
}

} // namespace
} // namespace drovash::server
