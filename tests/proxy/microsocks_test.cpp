// The handshake against a real SOCKS5 proxy (microsocks) on loopback, with and
// without authentication, through to frames crossing the tunnel both ways.

#include "protocol/frame.h"
#include "proxy/proxy_client.h"
#include "support/frame_server.h"
#include "support/proxy_peers.h"
#include "support/wait.h"

#include <gtest/gtest.h>

namespace drovash::testing {
namespace {

// Fills FrameSize bytes with (i*7+seed)&0xFF, so the two directions carry different frames and any
// dropped or shifted byte breaks the equality.
QByteArray TestFrame(int seed) {
    QByteArray frame(static_cast<qsizetype>(FrameSize), '\0');
    for (qsizetype i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<char>((i * 7 + seed) & 0xFF);
    return frame;
}

struct MicrosocksCase {
    std::string name;
    QString user; // empty: the proxy asks for no authentication
    QString password;
};
void PrintTo(const MicrosocksCase &c, std::ostream *os) {
    *os << c.name;
}

class MicrosocksTunnel : public ::testing::TestWithParam<MicrosocksCase> {
protected:
    // A missing proxy binary fails the test instead of skipping it. Empty credentials start the
    // proxy without authentication.
    void SetUp() override {
        ASSERT_TRUE(MicrosocksProcess::Installed()) << "microsocks is missing; run make deps";
        ASSERT_TRUE(proxy.Start(GetParam().user, GetParam().password));
    }

    // The password is separate from the parameter so the rejection test can send a wrong one under
    // the right user.
    ProxyTarget Target(const QString &password) const {
        return {GetParam().user.toStdString(), password.toStdString(), "127.0.0.1", server.Port()};
    }

    MicrosocksProcess proxy;
    FrameServer server;
};

TEST_P(MicrosocksTunnel, CarriesFramesBothWays) {
    ProxyClient client(Target(GetParam().password));
    ASSERT_TRUE(client.started);
    client.ConnectTo(proxy.Port());
    // Waits for the handshake to end either way; Open then says which way.
    ASSERT_TRUE(WaitUntil([&] { return client.outcome != ProxyClient::Kind::Pending; }));
    ASSERT_TRUE(client.Open()) << client.refusal;
    // The proxy sends nothing after its connect answer, so no game bytes exist yet.
    EXPECT_TRUE(client.game.isEmpty());
    // The frame is sent only after the proxy has reached the server, so it cannot race the tunnel
    // setup.
    ASSERT_TRUE(WaitUntil([&] { return server.HasClient(); }));

    const QByteArray up = TestFrame(1);
    client.SendGame(up);
    ASSERT_TRUE(WaitUntil([&] { return server.received.size() >= up.size(); }));
    EXPECT_EQ(server.received, up);

    const QByteArray down = TestFrame(2);
    server.SendRaw(down);
    ASSERT_TRUE(WaitUntil([&] { return client.game.size() >= down.size(); }));
    EXPECT_EQ(client.game, down);
}

INSTANTIATE_TEST_SUITE_P(Proxy, MicrosocksTunnel,
                         ::testing::Values(MicrosocksCase{"UserPassword", "alice", "s3cret"},
                                           MicrosocksCase{"NoAuthentication", "", ""}),
                         [](const auto &info) { return info.param.name; });

// Reuses the fixture so the wrong-password test is instantiated only for the credentialed case.
class MicrosocksWithPassword : public MicrosocksTunnel {};

TEST_P(MicrosocksWithPassword, RejectsWrongPasswordBeforeReachingTheServer) {
    ProxyClient client(Target(QStringLiteral("wrong")));
    client.ConnectTo(proxy.Port());
    ASSERT_TRUE(WaitUntil([&] { return client.outcome != ProxyClient::Kind::Pending; }));
    EXPECT_EQ(client.outcome, ProxyClient::Kind::Refused);
    EXPECT_EQ(client.refusal, ProxyUserRejected);
    // ProxyClient aborts the socket on a refusal, which is what Closed() reports.
    EXPECT_TRUE(client.Closed());
    // The connect request was never sent, so the proxy had nowhere to go.
    EXPECT_EQ(server.Accepted(), 0);
}

INSTANTIATE_TEST_SUITE_P(Proxy, MicrosocksWithPassword,
                         ::testing::Values(MicrosocksCase{"UserPassword", "alice", "s3cret"}),
                         [](const auto &info) { return info.param.name; });

} // namespace
} // namespace drovash::testing
