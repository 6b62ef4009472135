// The socket the client's connections run on, against real peers: a TCP
// server on loopback and a local socket in a temporary folder.

#include "net/stream_socket.h"
#include "support/wait.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

namespace drovash {
namespace {

using testing::WaitUntil;
using End = StreamSocket::End;

// A client socket that records what it was told.
struct Client {
    StreamSocket socket;
    int connected = 0;
    QByteArray read;
    // Empty until an end is reported; tests reset it to catch a second, late report.
    std::optional<End> ended;
    // Hooks all three callbacks so tests can poll plain fields: each connect increments connected,
    // each ready-read drains everything available into read, and ended keeps the last end kind.
    Client() {
        socket.Connected = [this] { ++connected; };
        socket.ReadyRead = [this] { read += socket.ReadAll(); };
        socket.Ended = [this](End end) { ended = end; };
    }
};

// A TCP server on loopback with its first accepted peer.
struct Server {
    QTcpServer server;
    QTcpSocket *peer = nullptr;
    // Listens without naming a port, so the system chooses one, which port() reports.
    Server() { server.listen(QHostAddress::Any); }
    std::uint16_t port() const { return server.serverPort(); }
    bool Accept() {
        // Polls until the first pending connection arrives and keeps it in peer; returns false if
        // WaitUntil gives up.
        return WaitUntil([this] { return (peer = server.nextPendingConnection()) != nullptr; });
    }
};

TEST(StreamSocket, TalksBothWaysWithATcpPeerByAddressOrNameAndHearsItClose) {
    // A numeric address and a name that must be resolved go through the same sequence, each with a
    // fresh server and client.
    for (const char *host : {"127.0.0.1", "localhost"}) {
        Server server;
        Client client;
        client.socket.ConnectToHost(QString::fromLatin1(host), server.port());
        // Connecting is asynchronous: right after ConnectToHost the state is Connecting, and it
        // becomes Connected only once the callback has fired.
        EXPECT_EQ(client.socket.state(), StreamSocket::State::Connecting);
        ASSERT_TRUE(server.Accept()) << host;
        ASSERT_TRUE(WaitUntil([&] { return client.connected == 1; })) << host;
        EXPECT_EQ(client.socket.state(), StreamSocket::State::Connected);

        client.socket.Write(QByteArrayLiteral("login"));
        ASSERT_TRUE(WaitUntil([&] { return server.peer->bytesAvailable() == 5; })) << host;
        EXPECT_EQ(server.peer->readAll(), QByteArrayLiteral("login"));
        server.peer->write("frames");
        ASSERT_TRUE(WaitUntil([&] { return client.read.size() == 6; })) << host;
        EXPECT_EQ(client.read, QByteArrayLiteral("frames"));

        server.peer->close();
        ASSERT_TRUE(WaitUntil([&] { return client.ended.has_value(); })) << host;
        // A close by the peer ends as Lost, while the client's own Abort or Close ends as Closed.
        EXPECT_EQ(*client.ended, End::Lost);
        EXPECT_EQ(client.socket.state(), StreamSocket::State::Closed);
    }
}

TEST(StreamSocket, ARefusedPortIsNotReachedAndAnAbortIsAClosingOfOurOwn) {
    std::uint16_t closedPort = 0;
    {
        Server gone;
        closedPort = gone.port();
    }
    Client refused;
    refused.socket.ConnectToHost(QStringLiteral("127.0.0.1"), closedPort);
    ASSERT_TRUE(WaitUntil([&] { return refused.ended.has_value(); }));
    // A refusal ends as NotReached, and Connected is never called.
    EXPECT_EQ(*refused.ended, End::NotReached);
    EXPECT_EQ(refused.connected, 0);

    // Aborted while connecting: no late answer.
    Server server;
    Client early;
    early.socket.ConnectToHost(QStringLiteral("127.0.0.1"), server.port());
    // Abort reports Closed synchronously, before any event processing.
    early.socket.Abort();
    EXPECT_EQ(early.ended, End::Closed);
    early.ended.reset();
    // After the reset, one event-loop pass checks that the aborted connect brings neither a
    // connect nor a second end.
    QCoreApplication::processEvents(); // where the connect would have started
    EXPECT_EQ(early.socket.state(), StreamSocket::State::Closed);
    EXPECT_EQ(early.connected, 0);
    EXPECT_FALSE(early.ended.has_value());

    // Aborted when connected: the peer sees the close.
    Client open;
    open.socket.ConnectToHost(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_TRUE(WaitUntil([&] { return open.connected == 1; }));
    QTcpSocket *peer = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (peer = server.server.nextPendingConnection()); }));
    open.socket.Abort();
    EXPECT_EQ(open.ended, End::Closed);
    // The peer sees the abort as a disconnect and drops to UnconnectedState.
    EXPECT_TRUE(WaitUntil([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
}

TEST(StreamSocket, HeldReadingLeavesBytesWithTheSystemAndABoundedBufferLosesNothing) {
    Server server;
    Client client;
    // A 10-byte read buffer against 100 sent bytes checks that a bounded buffer still delivers
    // every byte, in order, over many ready-reads.
    client.socket.SetReadBufferSize(10);
    client.socket.ConnectToHost(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(WaitUntil([&] { return client.connected == 1; }));

    // While reading is held, the socket takes nothing from the system: after the peer has flushed
    // and the loop has run twenty passes, neither read nor BytesAvailable shows a byte.
    client.socket.HoldReading(true);
    QByteArray sent;
    for (int i = 0; i < 100; ++i)
        sent += static_cast<char>(i);
    server.peer->write(sent);
    ASSERT_TRUE(WaitUntil([&] { return server.peer->bytesToWrite() == 0; }));
    for (int pass = 0; pass < 20; ++pass)
        QCoreApplication::processEvents();
    EXPECT_TRUE(client.read.isEmpty());
    EXPECT_EQ(client.socket.BytesAvailable(), 0);

    // Releasing the hold lets the kept bytes through, and they must match what was sent exactly.
    client.socket.HoldReading(false);
    ASSERT_TRUE(WaitUntil([&] { return client.read.size() == sent.size(); }));
    EXPECT_EQ(client.read, sent);
}

TEST(StreamSocket, CloseSendsEverythingQueuedFirst) {
    Server server;
    Client client;
    client.socket.ConnectToHost(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(WaitUntil([&] { return client.connected == 1; }));
    // More than the system takes at once while the peer is not reading.
    const QByteArray big(8 * 1024 * 1024, 'x');
    // 8 MiB written while the peer does not read leaves bytes queued in the socket, so
    // BytesToWrite is above zero.
    client.socket.Write(big);
    EXPECT_GT(client.socket.BytesToWrite(), 0);
    client.socket.Close();
    // Close with bytes still queued does not end the connection at once; the state stays Connected
    // while the queue drains.
    EXPECT_EQ(client.socket.state(), StreamSocket::State::Connected);
    qint64 received = 0;
    ASSERT_TRUE(WaitUntil(
        [&] {
            // The peer reads during the wait, which lets the client drain. The test passes only
            // when Ended has come and every byte has arrived, within 20 seconds.
            received += server.peer->readAll().size();
            return client.ended.has_value() && received == big.size();
        },
        20000));
    EXPECT_EQ(*client.ended, End::Closed);
}

TEST(StreamSocket, ALocalSocketAnswersAtOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hall"));
    Client absent;
    // Connecting to a path where nothing listens fails synchronously and leaves the socket Closed.
    EXPECT_FALSE(absent.socket.ConnectToPath(path));
    EXPECT_EQ(absent.socket.state(), StreamSocket::State::Closed);

    QLocalServer server;
    ASSERT_TRUE(server.listen(path));
    Client client;
    ASSERT_TRUE(client.socket.ConnectToPath(path));
    // Unlike TCP, a local connect has already called Connected by the time ConnectToPath returns.
    EXPECT_EQ(client.connected, 1);
    client.socket.Write(QByteArrayLiteral("record"));
    QLocalSocket *peer = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (peer = server.nextPendingConnection()); }));
    ASSERT_TRUE(WaitUntil([&] { return peer->bytesAvailable() == 6; }));
    peer->write("answer");
    ASSERT_TRUE(WaitUntil([&] { return client.read == QByteArrayLiteral("answer"); }));
    peer->close();
    ASSERT_TRUE(WaitUntil([&] { return client.ended.has_value(); }));
    EXPECT_EQ(*client.ended, End::Lost);
}

} // namespace
} // namespace drovash
