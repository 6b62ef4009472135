// The client's video transport against a relay stand-in on loopback: what it
// sends at login and for its slots, what it makes of the relay's answers, and
// what it drops when the connection falls behind or breaks.

#include "net/table_timer.h"
#include "support/wait.h"
#include "video/relay_socket.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

namespace drovash {
namespace {

const QByteArray kToken = "0123456789abcdef0123456789ABCDEF";

// Accepts one video socket, keeps what it sends as messages, answers as told.
class RelayStandIn {
public:
    RelayStandIn() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            client_.reset(server_.nextPendingConnection());
            decoder_ = RelayDecoder(RelayDirection::ToRelay);
            QObject::connect(client_.get(), &QTcpSocket::readyRead, [this] { Collect(); });
        });
    }

    std::uint16_t Port() const { return server_.serverPort(); }
    void Answer(const RelayMessage &message) { client_->write(EncodeRelayMessage(message)); }
    void Drop() { client_->abort(); }
    bool WaitForMessages(std::size_t count) {
        return testing::WaitUntil([&] { return received.size() >= count; });
    }

    std::vector<RelayMessage> received;

private:
    void Collect() {
        const QByteArray bytes = client_->readAll();
        std::span<const char> rest(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        while (!rest.empty())
            if (auto m = decoder_.Next(rest))
                received.push_back(*m);
    }

    QTcpServer server_;
    std::unique_ptr<QTcpSocket> client_;
    RelayDecoder decoder_{RelayDirection::ToRelay};
};

class RelaySocketTest : public ::testing::Test {
protected:
    RelaySocketTest() {
        socket.SetVideoServerHost("127.0.0.1");
        socket.SetVideoServerPort(relay.Port());
        socket.SetPeerSlots(2);
    }

    // Logged in, with bob linked on slot 1.
    void LinkBob() {
        QSignalSpy states(&socket, &P2PSocket::ServerStateChanged);
        socket.VideoLogin("alice", kToken);
        ASSERT_TRUE(relay.WaitForMessages(1));
        relay.Answer({.type = RelayType::ServerState, .value = kVideoLoggedIn});
        ASSERT_TRUE(states.wait(5000));
        relay.Answer(
            {.type = RelayType::PeerState, .value = kPeerLinked, .slot = 1, .account = "bob"});
        ASSERT_TRUE(testing::WaitUntil([&] { return socket.PeerState(1) == kPeerLinked; }));
    }

    RelayStandIn relay;
    RelaySocket socket{true};
};

TEST_F(RelaySocketTest, LogsInWithAccountTokenAndSlotsAndReportsTheRelaysState) {
    QSignalSpy states(&socket, &P2PSocket::ServerStateChanged);
    socket.VideoLogin("alice", kToken);
    ASSERT_TRUE(relay.WaitForMessages(1));
    EXPECT_EQ(
        relay.received[0],
        (RelayMessage{.type = RelayType::Login, .value = 2, .token = kToken, .account = "alice"}));
    relay.Answer({.type = RelayType::ServerState, .value = kVideoLoggedIn});
    ASSERT_TRUE(states.wait(5000));
    EXPECT_EQ(states.at(0).at(0).toInt(), kVideoLoggedIn);
}

TEST_F(RelaySocketTest, SlotsFollowTheRelayAndSlotsOutOfRangeDoNothing) {
    LinkBob();
    EXPECT_EQ(socket.UserID(1), "bob");
    const std::size_t sent = relay.received.size();

    // Out of range: nothing read, nothing sent, nothing kept.
    for (const int slot : {0, 3, -1}) {
        EXPECT_EQ(socket.UserID(slot), "");
        EXPECT_EQ(socket.PeerState(slot), kPeerFree);
        socket.ConnectPeer("carol", slot);
        socket.DropPeer(slot);
        socket.SendFrame("f", slot);
    }
    relay.Answer(
        {.type = RelayType::PeerState, .value = kPeerLinked, .slot = 5, .account = "carol"});
    relay.Answer({.type = RelayType::VideoFrame, .slot = 7, .data = "x"});

    // Asking marks the slot at once, so a second look does not ask again.
    socket.ConnectPeer("carol", 2);
    EXPECT_EQ(socket.UserID(2), "carol");
    EXPECT_EQ(socket.PeerState(2), kPeerAsked);
    ASSERT_TRUE(relay.WaitForMessages(sent + 1));
    EXPECT_EQ(relay.received.back(),
              (RelayMessage{.type = RelayType::ConnectPeer, .slot = 2, .account = "carol"}));

    // A slot still asking sends no frames; a freed one is empty.
    socket.SendFrame("f", 2);
    relay.Answer({.type = RelayType::PeerState, .value = kPeerFree, .slot = 2});
    ASSERT_TRUE(testing::WaitUntil([&] { return socket.UserID(2).isEmpty(); }));
    socket.DropPeer(1);
    EXPECT_EQ(socket.PeerState(1), kPeerFree);
    ASSERT_TRUE(relay.WaitForMessages(sent + 2));
    EXPECT_EQ(relay.received.back(), (RelayMessage{.type = RelayType::DropPeer, .slot = 1}));
    EXPECT_EQ(relay.received.size(), sent + 2);
}

TEST_F(RelaySocketTest, APeersFormatAsksForItsWholeStreamOnceAndFramesArrive) {
    LinkBob();
    const std::size_t sent = relay.received.size();
    QSignalSpy frames(&socket, &P2PSocket::FrameArrived);
    QSignalSpy requests(&socket, &P2PSocket::PeerRequest);
    relay.Answer({.type = RelayType::PeerRequest, .value = kRequestFirstFrames, .slot = 1});
    relay.Answer({.type = RelayType::Format, .slot = 1, .data = "fmt"});
    relay.Answer({.type = RelayType::Format, .slot = 1, .data = "fmt"});
    relay.Answer({.type = RelayType::VideoFrame, .slot = 1, .data = "frame one"});
    ASSERT_TRUE(testing::WaitUntil([&] { return frames.size() == 1; }));
    EXPECT_EQ(frames.at(0).at(0).toInt(), 1);
    EXPECT_EQ(frames.at(0).at(1).toByteArray(), "frame one");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.at(0).at(0).toInt(), kRequestFirstFrames);
    ASSERT_TRUE(relay.WaitForMessages(sent + 1));
    EXPECT_EQ(relay.received.back(), (RelayMessage{.type = RelayType::WantStream, .slot = 1}));

    // The relay's full-stream state keeps the ask: no second one.
    relay.Answer({.type = RelayType::PeerState, .value = kPeerFull, .slot = 1, .account = "bob"});
    relay.Answer({.type = RelayType::Format, .slot = 1, .data = "fmt"});
    relay.Answer({.type = RelayType::VideoFrame, .slot = 1, .data = "frame two"});
    ASSERT_TRUE(testing::WaitUntil([&] { return frames.size() == 2; }));
    EXPECT_EQ(relay.received.size(), sent + 1);
}

TEST_F(RelaySocketTest, ABacklogLosesFramesButNeverTheFormat) {
    LinkBob();
    const QByteArray frame(12 * 1024, 'f');
    // Without the event loop the relay reads nothing: once the system's
    // buffers are full, the queue only grows and frames start to be lost.
    int sent = 0;
    for (; sent < 4000 && socket.FramesDropped() < 50; ++sent)
        socket.SendFrame(frame, 1);
    EXPECT_EQ(socket.FramesDropped(), 50);
    const int dropped = socket.FramesDropped();
    socket.SendFormat("fmt", 1);
    socket.SendSetting("2", 1);
    EXPECT_EQ(socket.FramesDropped(), dropped);

    const std::size_t expected =
        relay.received.size() + static_cast<std::size_t>(sent - dropped) + 2;
    ASSERT_TRUE(relay.WaitForMessages(expected));
    EXPECT_EQ(relay.received.back().type, RelayType::Setting);
    EXPECT_EQ(relay.received[relay.received.size() - 2].type, RelayType::Format);
}

TEST_F(RelaySocketTest, ALostConnectionFreesTheSlotsAndIsRetried) {
    LinkBob();
    QSignalSpy states(&socket, &P2PSocket::ServerStateChanged);
    relay.Drop();
    ASSERT_TRUE(states.wait(5000));
    EXPECT_EQ(states.at(0).at(0).toInt(), kVideoLoggedOut);
    EXPECT_EQ(socket.PeerState(1), kPeerFree);
    EXPECT_EQ(socket.UserID(1), "");
    ASSERT_TRUE(socket.RetryTimer().IsActive());

    const std::size_t sent = relay.received.size();
    socket.RetryTimer().Fire();
    ASSERT_TRUE(relay.WaitForMessages(sent + 1));
    EXPECT_EQ(relay.received.back().type, RelayType::Login);

    // Logged out by the program: no more retries.
    socket.VideoLogout();
    EXPECT_FALSE(socket.RetryTimer().IsActive());
}

TEST_F(RelaySocketTest, ARelayThatStaysDownIsTriedEverLessOftenUntilItLetsUsIn) {
    QTcpServer gone;
    ASSERT_TRUE(gone.listen(QHostAddress::LocalHost, 0));
    socket.SetVideoServerPort(gone.serverPort());
    gone.close(); // nothing listens there now: every try is refused

    socket.VideoLogin("alice", kToken);
    for (const int seconds : {10, 20, 40, 80, 160, 160}) {
        ASSERT_TRUE(testing::WaitUntil([&] { return socket.RetryTimer().IsActive(); }));
        EXPECT_EQ(socket.RetryTimer().Interval(), seconds * 1000);
        socket.RetryTimer().Fire();
    }

    // The relay is back: once it lets us in, a later loss is retried soon again.
    socket.SetVideoServerPort(relay.Port());
    ASSERT_TRUE(testing::WaitUntil([&] { return socket.RetryTimer().IsActive(); }));
    socket.RetryTimer().Fire();
    ASSERT_TRUE(relay.WaitForMessages(1));
    QSignalSpy states(&socket, &P2PSocket::ServerStateChanged);
    relay.Answer({.type = RelayType::ServerState, .value = kVideoLoggedIn});
    ASSERT_TRUE(states.wait(5000));
    relay.Drop();
    ASSERT_TRUE(testing::WaitUntil([&] { return socket.RetryTimer().IsActive(); }));
    EXPECT_EQ(socket.RetryTimer().Interval(), RelaySocket::kRetryMs);
}

} // namespace
} // namespace drovash
