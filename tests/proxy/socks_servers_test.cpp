// The handshake against real SOCKS5 proxies (microsocks and Dante) on
// loopback, with and without authentication, through to frames crossing the
// tunnel both ways.

#include "protocol/frame.h"
#include "proxy/proxy_client.h"
#include "support/frame_server.h"
#include "support/socks_servers.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <tuple>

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

struct Credentials {
    std::string name;
    QString user; // empty: the proxy asks for no authentication
    QString password;
};

void PrintTo(const Credentials &c, std::ostream *os) {
    *os << c.name;
}

const Credentials UserPassword{"UserPassword", QStringLiteral("alice"), QStringLiteral("s3cret")};
const Credentials NoAuthentication{"NoAuthentication", {}, {}};

using ProxyCase = std::tuple<SocksServerKind, Credentials>;

// Joins the server kind's name and the credential name into one test name, such as the server name
// followed by "UserPassword".
std::string CaseName(const ::testing::TestParamInfo<ProxyCase> &info) {
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
}

class RealProxyTunnel : public ::testing::TestWithParam<ProxyCase> {
protected:
    const Credentials &Login() const { return std::get<1>(GetParam()); }

    // A missing binary fails the test. A server that reports a reason for not taking passwords
    // skips only the credentialed cases and still runs the no-authentication one.
    void SetUp() override {
        proxy = std::get<0>(GetParam()).make();
        ASSERT_TRUE(proxy->Installed())
            << std::get<0>(GetParam()).name << " is missing; run make deps";
        if (!Login().user.isEmpty() && !proxy->WhyNoPasswords().isEmpty())
            GTEST_SKIP() << proxy->WhyNoPasswords().toStdString();
        ASSERT_TRUE(proxy->Start(Login().user, Login().password));
    }

    // The password is separate so the rejection test can send a wrong one under the right user.
    ProxyTarget Target(const QString &password) const {
        return {Login().user.toStdString(), password.toStdString(), "127.0.0.1", server.Port()};
    }

    std::unique_ptr<SocksServerProcess> proxy;
    FrameServer server;
};

TEST_P(RealProxyTunnel, CarriesFramesBothWays) {
    ProxyClient client(Target(Login().password));
    ASSERT_TRUE(client.started);
    client.ConnectTo(proxy->Port());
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

// Every server from SocksServers() runs with both credential sets.
INSTANTIATE_TEST_SUITE_P(Proxy, RealProxyTunnel,
                         ::testing::Combine(::testing::ValuesIn(SocksServers()),
                                            ::testing::Values(UserPassword, NoAuthentication)),
                         CaseName);

// Reuses the fixture so the wrong-password test is instantiated only with UserPassword.
class RealProxyWithPassword : public RealProxyTunnel {};

TEST_P(RealProxyWithPassword, RejectsWrongPasswordBeforeReachingTheServer) {
    ProxyClient client(Target(QStringLiteral("wrong")));
    client.ConnectTo(proxy->Port());
    ASSERT_TRUE(WaitUntil([&] { return client.outcome != ProxyClient::Kind::Pending; }));
    EXPECT_EQ(client.outcome, ProxyClient::Kind::Refused);
    EXPECT_EQ(client.refusal, ProxyUserRejected);
    // ProxyClient aborts the socket on a refusal, which is what Closed() reports.
    EXPECT_TRUE(client.Closed());
    // The connect request was never sent, so the proxy had nowhere to go.
    EXPECT_EQ(server.Accepted(), 0);
}

INSTANTIATE_TEST_SUITE_P(Proxy, RealProxyWithPassword,
                         ::testing::Combine(::testing::ValuesIn(SocksServers()),
                                            ::testing::Values(UserPassword)),
                         CaseName);

} // namespace
} // namespace drovash::testing
