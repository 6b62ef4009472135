// The video relay inside the table server, over loopback with the client's
// own video socket: who is admitted, who may link to whom, frames along the
// links only, links that end when a player goes, and a slow reader that loses
// frames instead of filling the relay's memory.

#include "server/table_fixture.h"
#include "server/video_relay.h"

#include "net/table_timer.h"
#include "protocol/outbound_frames.h"
#include "video/relay_socket.h"

#include <QSignalSpy>
#include <QTcpSocket>

#include <algorithm>
#include <ostream>
#include <span>

namespace drovash::server {
namespace {

// kWrongToken differs from kToken only in its final character, so the refusals below show that the
// whole token is compared.
const QByteArray kToken = "0123456789abcdef0123456789ABCDEF"; // ScriptedPlayer's
const QByteArray kWrongToken = "0123456789abcdef0123456789ABCDEE";

// The video sockets are held through unique_ptr, so a reference returned by Video stays valid when
// later pushes grow the vector.
class VideoRelayTest : public ServerTableTest {
protected:
    // Relay log lines are collected in log_ so a test can search them. SeatingChanged is forwarded
    // to the relay, which is how table-side departures reach it. The relay is created before the
    // hook is set, because the lambda reads relay_ when it runs.
    void OpenWithRelay(int computers, RelayLimits limits = {}) {
        Open(QuickTable(computers));
        relay_ = std::make_unique<VideoRelay>(server_->Engine(), limits);
        relay_->LogLine = [this](const std::string &line) { log_.push_back(line); };
        server_->SeatingChanged = [this] { relay_->SeatsChanged(); };
        testing::ListenOnLowPort(relay_->Listener());
    }

    // A video socket that logged in and waited for the relay's answer.
    RelaySocket &Video(const QString &account, const QByteArray &token, int expectedState) {
        videos_.push_back(std::make_unique<RelaySocket>(true));
        RelaySocket &video = *videos_.back();
        video.SetVideoServerHost("127.0.0.1");
        video.SetVideoServerPort(relay_->Port());
        // The tests address slots 1 and 2.
        video.SetPeerSlots(2);
        // The spy is attached before VideoLogin so that a fast answer is not missed. The EXPECTs
        // below use the first state the socket reports.
        QSignalSpy states(&video, &P2PSocket::ServerStateChanged);
        video.VideoLogin(account, token);
        EXPECT_TRUE(states.wait(5000)) << account.toStdString();
        EXPECT_EQ(states.value(0).value(0).toInt(), expectedState) << account.toStdString();
        return video;
    }

    // Answers the relay's requests as the table does: format, setting, last frame.
    static void SendsOnRequest(RelaySocket &video, const QByteArray &frame) {
        // The lambda captures frame by value because the caller's argument is gone by the time a
        // request arrives. The answers go back on the requested slot, and the first argument is
        // ignored. Because &video is the connection's context, the connection ends with the
        // socket.
        QObject::connect(&video, &P2PSocket::PeerRequest, &video, [&video, frame](int, int slot) {
            video.SendFormat("format", slot);
            video.SendSetting("2", slot);
            video.SendFrame(frame, slot);
        });
    }

    // alice and bob at the table and linked on their first slots, both full streams.
    std::pair<RelaySocket *, RelaySocket *> LinkAliceAndBob() {
        // The answer handlers are connected before ConnectPeer. Only alice asks, yet bob's side
        // must also reach kPeerFull on his slot 1.
        Join("alice");
        Join("bob");
        RelaySocket &alice = Video("alice", kToken, kVideoLoggedIn);
        RelaySocket &bob = Video("bob", kToken, kVideoLoggedIn);
        SendsOnRequest(alice, "alice's face");
        SendsOnRequest(bob, "bob's face");
        alice.ConnectPeer("bob", 1);
        EXPECT_TRUE(testing::WaitUntil(
            [&] { return alice.PeerState(1) == kPeerFull && bob.PeerState(1) == kPeerFull; }));
        return {&alice, &bob};
    }

    std::unique_ptr<VideoRelay> relay_;
    std::vector<std::unique_ptr<RelaySocket>> videos_;
};

// A refused wrong token does not block the same account from then logging in with the right one.
// No logged line may contain the token.
TEST_F(VideoRelayTest, AdmitsOnlyASeatedPlayerWithTheTokenOfItsGameLogin) {
    OpenWithRelay(2);
    Join("alice");
    Video("alice", kWrongToken, kVideoLoggedOut);
    Video("alice", kToken, kVideoLoggedIn);
    for (const std::string &line : log_)
        EXPECT_EQ(line.find(kToken.toStdString()), std::string::npos) << line;
}

// Each side receives the other's frame as a slot number plus the bytes, on slot 1, which both
// sides use here.
TEST_F(VideoRelayTest, LinkedPlayersGetEachOthersFramesOnTheirSlots) {
    OpenWithRelay(1);
    const auto [alice, bob] = LinkAliceAndBob();
    EXPECT_EQ(alice->UserID(1), "bob");
    EXPECT_EQ(bob->UserID(1), "alice");

    QSignalSpy toAlice(alice, &P2PSocket::FrameArrived);
    QSignalSpy toBob(bob, &P2PSocket::FrameArrived);
    // A refused login under alice's name takes nothing over.
    RelaySocket &impostor = Video("alice", kWrongToken, kVideoLoggedOut);
    // The impostor's spy must stay empty while the genuine pair exchange frames.
    QSignalSpy toImpostor(&impostor, &P2PSocket::FrameArrived);
    alice->SendFrame("from alice", 1);
    bob->SendFrame("from bob", 1);
    ASSERT_TRUE(testing::WaitUntil([&] { return !toAlice.isEmpty() && !toBob.isEmpty(); }));
    EXPECT_EQ(toBob.at(0), (QVariantList{1, QByteArray("from alice")}));
    EXPECT_EQ(toAlice.at(0), (QVariantList{1, QByteArray("from bob")}));
    EXPECT_TRUE(toImpostor.isEmpty());
}

TEST_F(VideoRelayTest, OnlyPlayersAtTheTableAreLinked) {
    // With one computer, alice and bob fill the table, so carol's table login is turned away and
    // her video login is refused too.
    OpenWithRelay(1, {.loginMs = 300});
    Join("alice");
    Join("bob");
    ScriptedPlayer carol(server_->Port(), "carol");
    carol.SendLogin(); // the table is full
    ASSERT_TRUE(carol.WaitFor(18));
    Video("carol", kToken, kVideoLoggedOut);

    RelaySocket &alice = Video("alice", kToken, kVideoLoggedIn);
    alice.ConnectPeer("carol", 2);
    // The user id is set locally at once. The wait below shows that the relay turns the request
    // down and the slot returns to kPeerFree.
    EXPECT_EQ(alice.UserID(2), "carol");
    ASSERT_TRUE(testing::WaitUntil([&] { return alice.UserID(2).isEmpty(); }));
    EXPECT_EQ(alice.PeerState(2), kPeerFree);
}

// alice asks for bob before bob has a video login. The link forms when bob logs in, and bob gets
// alice on his slot 1. Peer states are compared by order, and kPeerLinked or above is accepted
// because neither side answers requests here.
TEST_F(VideoRelayTest, APlayerWhoLogsInLaterIsLinkedToWhoAskedForHim) {
    OpenWithRelay(1);
    Join("alice");
    Join("bob");
    RelaySocket &alice = Video("alice", kToken, kVideoLoggedIn);
    alice.ConnectPeer("bob", 2);
    RelaySocket &bob = Video("bob", kToken, kVideoLoggedIn);
    ASSERT_TRUE(testing::WaitUntil([&] { return alice.PeerState(2) >= kPeerLinked; }));
    EXPECT_EQ(bob.UserID(1), "alice");
    EXPECT_GE(bob.PeerState(1), kPeerLinked);
}

enum class Going { LeavesTheTable, DropsTheTableConnection, LogsOutOfVideo, DropsTheSlot };
// The names are indexed by the Going value, so their order must match the enum.
constexpr const char *kGoingNames[] = {"LeavesTheTable", "DropsTheTableConnection",
                                       "LogsOutOfVideo", "DropsTheSlot"};

class VideoRelayGoingTest : public VideoRelayTest, public ::testing::WithParamInterface<Going> {};

// Every way of going must clear alice's slot and stop frames on it. Only the two table-side ways
// are expected to log bob's video out as well.
TEST_P(VideoRelayGoingTest, UnlinksThePlayerOnTheOtherSide) {
    OpenWithRelay(1);
    const auto [alice, bob] = LinkAliceAndBob();
    ScriptedPlayer &bobAtTable = *players_[1];
    // The spy is attached before bob goes, so the relay's logout of him is caught.
    QSignalSpy bobStates(bob, &P2PSocket::ServerStateChanged);
    switch (GetParam()) {
    case Going::LeavesTheTable:
        bobAtTable.Send(BuildLeaveFrame(static_cast<std::uint8_t>(bobAtTable.Seat())));
        break;
    case Going::DropsTheTableConnection:
        bobAtTable.Drop();
        break;
    case Going::LogsOutOfVideo:
        bob->VideoLogout();
        break;
    case Going::DropsTheSlot:
        bob->DropPeer(1);
        break;
    }
    // Captured by copy: clang 14 cannot capture a structured binding by reference.
    ASSERT_TRUE(testing::WaitUntil([alice = alice] { return alice->PeerState(1) < kPeerAsked; }));
    EXPECT_EQ(alice->UserID(1), "");
    // With LogsOutOfVideo and DropsTheSlot, bob acts on his own socket, so no relay-sent state is
    // required.
    if (GetParam() == Going::LeavesTheTable || GetParam() == Going::DropsTheTableConnection) {
        ASSERT_TRUE(testing::WaitUntil([&] { return !bobStates.isEmpty(); }));
        EXPECT_EQ(bobStates.at(0).at(0).toInt(), kVideoLoggedOut);
    }
    // Nothing goes along the ended link.
    QSignalSpy toAlice(alice, &P2PSocket::FrameArrived);
    bob->SendFrame("after", 1);
    alice->SendFrame("after", 1);
    EXPECT_FALSE(testing::WaitUntil([&] { return !toAlice.isEmpty(); }, 200));
}

INSTANTIATE_TEST_SUITE_P(Ways, VideoRelayGoingTest,
                         ::testing::Values(Going::LeavesTheTable, Going::DropsTheTableConnection,
                                           Going::LogsOutOfVideo, Going::DropsTheSlot),
                         [](const ::testing::TestParamInfo<Going> &info) {
                             // These names become the test name suffixes, for example
                             // DropsTheSlot.
                             return std::string(kGoingNames[static_cast<int>(info.param)]);
                         });

// bob is a bare socket with 16 KiB read and receive buffers that reads nothing after the login
// answer, so the relay's writes to him back up.
TEST_F(VideoRelayTest, ASlowReaderLosesFramesInsteadOfFillingTheRelay) {
    OpenWithRelay(1);
    Join("alice");
    Join("bob");
    // bob's video connection takes no more than its small buffers hold.
    QTcpSocket bob;
    bob.setReadBufferSize(16 * 1024);
    bob.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 16 * 1024);
    bob.connectToHost(QHostAddress::LocalHost, relay_->Port());
    ASSERT_TRUE(bob.waitForConnected(5000));
    bob.write(EncodeRelayMessage(
        {.type = RelayType::Login, .value = 2, .token = kToken, .account = "bob"}));
    // Any reply byte shows the relay has handled bob's login before alice links to him.
    ASSERT_TRUE(testing::WaitUntil([&] { return bob.bytesAvailable() > 0; }));

    RelaySocket &alice = Video("alice", kToken, kVideoLoggedIn);
    alice.ConnectPeer("bob", 1);
    ASSERT_TRUE(testing::WaitUntil([&] { return alice.PeerState(1) >= kPeerLinked; }));
    // The frame is 12 KiB, or 12288 bytes, and four go each turn, about 48 KiB per turn, until 100
    // frames have been dropped or 20 s have passed.
    const QByteArray frame(12 * 1024, 'f');
    // A few frames each turn of the event loop: alice's own queue stays short.
    ASSERT_TRUE(testing::WaitUntil(
        [&] {
            for (int i = 0; i < 4; ++i)
                alice.SendFrame(frame, 1);
            return relay_->FramesDropped() >= 100;
        },
        20000));
    const RelayLimits limits;
    // The queue may pass the default backlog by at most one frame plus 64 bytes, that is
    // frameBacklog + 12288 + 64. This uses the default limits because OpenWithRelay used them.
    EXPECT_LE(relay_->MostQueued(), limits.frameBacklog + frame.size() + 64);
    EXPECT_EQ(alice.PeerState(1), kPeerLinked) << "the slow reader stays linked";
}

// One seated player streams big messages of one kind to a reader that takes them slowly: the
// reader loses them but stays connected and linked, and the relay's queue for it stays short.
struct FloodCase {
    const char *name;
    RelayType type;
};

void PrintTo(const FloodCase &c, std::ostream *out) {
    *out << c.name;
}

class VideoRelayFloodTest : public VideoRelayTest,
                            public ::testing::WithParamInterface<FloodCase> {};

// Both ends are bare sockets. alice sends her login and her link request to bob on slot 1 without
// waiting in between.
TEST_P(VideoRelayFloodTest, ASlowReaderLosesStreamedMessagesButStaysConnected) {
    OpenWithRelay(1);
    Join("alice");
    Join("bob");
    QTcpSocket bob;
    bob.setReadBufferSize(16 * 1024);
    bob.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 16 * 1024);
    bob.connectToHost(QHostAddress::LocalHost, relay_->Port());
    ASSERT_TRUE(bob.waitForConnected(5000));
    bob.write(EncodeRelayMessage(
        {.type = RelayType::Login, .value = 2, .token = kToken, .account = "bob"}));
    ASSERT_TRUE(testing::WaitUntil([&] { return bob.bytesAvailable() > 0; }));

    QTcpSocket alice;
    alice.connectToHost(QHostAddress::LocalHost, relay_->Port());
    ASSERT_TRUE(alice.waitForConnected(5000));
    alice.write(EncodeRelayMessage(
        {.type = RelayType::Login, .value = 2, .token = kToken, .account = "alice"}));
    alice.write(EncodeRelayMessage({.type = RelayType::ConnectPeer, .slot = 1, .account = "bob"}));
    ASSERT_TRUE(testing::WaitUntil([&] { return alice.bytesAvailable() > 0; }));

    // The payload is 16 bytes under kRelayMostPayload. An empty encoding would leave the loop
    // writing nothing, hence the assert.
    const QByteArray big = EncodeRelayMessage(
        {.type = GetParam().type,
         .slot = 1,
         .data = QByteArray(static_cast<qsizetype>(kRelayMostPayload) - 16, 'x')});
    ASSERT_FALSE(big.isEmpty());
    ASSERT_TRUE(testing::WaitUntil(
        [&] {
            // Only as fast as the relay takes it in, so the flood reaches bob's queue.
            if (alice.bytesToWrite() < 2 * big.size())
                alice.write(big);
            // alice's replies are discarded so her own side does not back up.
            alice.readAll();
            // The loop stops either on 24 drops or on bob losing his connection. The EXPECT after
            // it tells which of the two happened.
            return relay_->FramesDropped() >= 24 || bob.state() != QAbstractSocket::ConnectedState;
        },
        30000));
    EXPECT_EQ(bob.state(), QAbstractSocket::ConnectedState) << "the slow reader is not cut off";
    EXPECT_LE(relay_->MostQueued(), RelayLimits{}.frameBacklog + big.size() + 64);
}

INSTANTIATE_TEST_SUITE_P(Kinds, VideoRelayFloodTest,
                         ::testing::Values(FloodCase{"Format", RelayType::Format},
                                           FloodCase{"Setting", RelayType::Setting},
                                           FloodCase{"VideoFrame", RelayType::VideoFrame}),
                         [](const ::testing::TestParamInfo<FloodCase> &info) {
                             return std::string(info.param.name);
                         });

// The idle sockets connect asynchronously during the wait.
TEST_F(VideoRelayTest, IdleConnectionsCannotLockTheLoginsOut) {
    OpenWithRelay(1);
    Join("alice");
    // A stranger opens every connection the relay takes and never says a word.
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < RelayLimits{}.mostConnections; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QHostAddress::LocalHost, relay_->Port());
    }
    // A socket counts as gone once it is unconnected, whether the relay closed it or it never got
    // in.
    const auto allGone = [&] {
        return std::all_of(idle.begin(), idle.end(), [](const auto &socket) {
            return socket->state() == QAbstractSocket::UnconnectedState;
        });
    };
    // Long before a login's ten seconds for its seat are up.
    EXPECT_TRUE(testing::WaitUntil(allGone, 7000));
    Video("alice", kToken, kVideoLoggedIn);
}

TEST_F(VideoRelayTest, ASeatedAccountComesBackOnlyWithItsOwnToken) {
    OpenWithRelay(1);
    Join("alice");
    ScriptedPlayer thief(server_->Port(), "alice");
    thief.SendLogin(kWrongToken.toStdString());
    ASSERT_TRUE(thief.WaitFor(18));
    EXPECT_NE(thief.Frames()[0][15], 1) << "the seat is not handed over";
    Video("alice", kWrongToken, kVideoLoggedOut);
    Video("alice", kToken, kVideoLoggedIn);

    ScriptedPlayer back(server_->Port(), "alice");
    back.SendLogin(kToken.toStdString());
    ASSERT_TRUE(back.WaitFor(18));
    EXPECT_EQ(back.Frames()[0][15], 1) << "the player's own token still brings it back";
}

} // namespace
} // namespace drovash::server
