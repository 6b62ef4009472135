// A table that reaches its server through a SOCKS5 proxy on loopback.

#include "display/main_form.h"
#include "protocol/outbound_frames.h"
#include "support/proxy_peers.h"
#include "support/socks_servers.h"
#include "support/table_fixture.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <tuple>

namespace drovash {
namespace {

using testing::SocksServerKind;
using testing::SocksServerProcess;
using testing::SocksServers;
using testing::StalledProxy;
using testing::TableFixture;
using testing::WaitUntil;

// Fills a dollar-separated launch line in placeholder order: the test token, the server port, the
// proxy port, then user and password together. The two-argument arg call fills %4 and %5 in one
// pass, so nothing it inserts is scanned again. Both hosts are loopback, and empty credentials
// leave their fields empty.
QString ProxyLaunchLine(std::uint16_t serverPort, std::uint16_t proxyPort, const QString &user,
                        const QString &password) {
    return QStringLiteral("alice$%1$127.0.0.1$%2$新手房$5$127.0.0.1$%3$%4$%5$0$Quenmere$$")
        .arg(testing::TestToken)
        .arg(serverPort)
        .arg(proxyPort)
        .arg(user, password);
}

// One credentials case: name only labels it in test names and output, and an empty user stands for
// a proxy without authentication.
struct Credentials {
    const char *name;
    QString user;
    QString password;
};

// Lets GoogleTest print a case by its name instead of the raw bytes of its members.
void PrintTo(const Credentials &c, std::ostream *os) {
    *os << c.name;
}

using ProxyCase = std::tuple<SocksServerKind, Credentials>;

// Each real proxy server, started with the case's credentials.
class TableThroughRealProxy : public ::testing::TestWithParam<ProxyCase> {
protected:
    const Credentials &Login() const { return std::get<1>(GetParam()); }

    // Makes the case's proxy server and fails when it is not installed. Password cases are skipped
    // on a server that reports why it cannot check passwords, and the rest start the server with
    // the credentials. A failed assertion here keeps the test body from running.
    void SetUp() override {
        proxy = std::get<0>(GetParam()).make();
        ASSERT_TRUE(proxy->Installed()) << std::get<0>(GetParam()).name << " is missing";
        if (!Login().user.isEmpty() && !proxy->WhyNoPasswords().isEmpty())
            GTEST_SKIP() << proxy->WhyNoPasswords().toStdString();
        ASSERT_TRUE(proxy->Start(Login().user, Login().password));
    }

    // Declared before proxy, so the fixture's server and table exist before SetUp and are
    // destroyed after the proxy.
    TableFixture f;
    std::unique_ptr<SocksServerProcess> proxy;
};

std::string CaseName(const ::testing::TestParamInfo<ProxyCase> &info) {
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
}

const Credentials UserAndPassword{"UserAndPassword", u"player"_qs, u"s3cret"_qs};

TEST_P(TableThroughRealProxy, LogsInThroughTheTunnel) {
    ASSERT_TRUE(f.table->Start(
        ProxyLaunchLine(f.server.Port(), proxy->Port(), Login().user, Login().password)));
    ASSERT_TRUE(WaitUntil([&] { return f.server.Frames().size() == 1; }));
    // The first frame out of the tunnel is byte for byte the table's own login frame.
    EXPECT_EQ(f.server.Frames()[0], f.table->state.LoginFrame);
    ASSERT_TRUE(WaitUntil([&] { return f.hall->Heard(0x303); }));
    EXPECT_FALSE(f.hall->Heard(0x16)) << "no connecting messages while the proxy is in the way";
    EXPECT_EQ(f.table->mainForm().Sysmsg[0]->item(0)->text(), u"连接代理服务器成功！"_qs);
    EXPECT_TRUE(f.table->state.AwaitingLogin);
    EXPECT_TRUE(f.table->state.TaskOn[5]);

    // Command 18 with sub-code 1, as the session tests send to admit a login.
    Frame reply{};
    reply[3] = 18;
    reply[15] = 1;
    f.server.Send(reply);
    ASSERT_TRUE(f.TickUntil([&] { return f.table->state.LoginOk; }));
}

INSTANTIATE_TEST_SUITE_P(Proxies, TableThroughRealProxy,
                         ::testing::Combine(::testing::ValuesIn(SocksServers()),
                                            ::testing::Values(UserAndPassword,
                                                              Credentials{"NoAuthentication",
                                                                          u""_qs, u""_qs})),
                         CaseName);

// A suite of its own, instantiated only with UserAndPassword, since a wrong password means nothing
// to a proxy without authentication.
class TableThroughRealProxyWithPassword : public TableThroughRealProxy {};

TEST_P(TableThroughRealProxyWithPassword, AWrongPasswordNeverReachesTheServer) {
    ASSERT_TRUE(
        f.table->Start(ProxyLaunchLine(f.server.Port(), proxy->Port(), Login().user, u"wrong"_qs)));
    ASSERT_TRUE(WaitUntil([&] { return !f.messages.isEmpty(); }));
    EXPECT_EQ(f.messages, QStringList{u"代理服务器用户验证失败！"_qs});
    // Five more ticks give the table a chance to go on to the server, yet nothing is accepted and
    // the socket stays at state 0.
    f.Ticks(5);
    EXPECT_EQ(f.server.Accepted(), 0);
    EXPECT_EQ(f.table->Winsock1().State(), 0);
}

INSTANTIATE_TEST_SUITE_P(Proxies, TableThroughRealProxyWithPassword,
                         ::testing::Combine(::testing::ValuesIn(SocksServers()),
                                            ::testing::Values(UserAndPassword)),
                         CaseName);

TEST(TableThroughProxy, AProxyThatNeverAcceptsGivesUpAtStartUp) {
    TableFixture f;
    StalledProxy proxy;
    ASSERT_TRUE(proxy.Stalled());
    ASSERT_TRUE(f.table->Start(ProxyLaunchLine(f.server.Port(), proxy.Port(), u"u"_qs, u"p"_qs)));
    // Start still succeeds against a stalled proxy: the wait timer is armed for 15000 ms and is
    // fired here by hand.
    EXPECT_TRUE(f.table->TimerProxyWait().IsActive());
    EXPECT_EQ(f.table->TimerProxyWait().Interval(), 15000);
    f.table->TimerProxyWait().Fire(); // fifteen seconds without an answer
    EXPECT_EQ(f.messages, QStringList{u"连接代理服务器超时！"_qs});
    EXPECT_EQ(f.terminations, 1);
    ASSERT_TRUE(WaitUntil([&] { return f.hall->Heard(0x112, 0xF120); }));
}

TEST(TableThroughProxy, CredentialsThatDoNotFitInBytesFailTheStart) {
    TableFixture f;
    // Only the user name breaks this line, because it is not ASCII, so Start fails and the client
    // is ended once.
    EXPECT_FALSE(f.table->Start(ProxyLaunchLine(f.server.Port(), 1080, u"用户"_qs, u"p"_qs)));
    EXPECT_EQ(f.terminations, 1);
}

} // namespace
} // namespace drovash
