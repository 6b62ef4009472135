// A table that reaches its server through a SOCKS5 proxy on loopback.

#include "display/main_form.h"
#include "protocol/outbound_frames.h"
#include "support/proxy_peers.h"
#include "support/table_fixture.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::MicrosocksProcess;
using testing::StalledProxy;
using testing::TableFixture;
using testing::WaitUntil;

QString ProxyLaunchLine(std::uint16_t serverPort, std::uint16_t proxyPort, const QString &user,
                        const QString &password) {
    return QStringLiteral("alice$%1$127.0.0.1$%2$新手房$5$127.0.0.1$%3$%4$%5$0$Quenmere$$")
        .arg(testing::TestToken)
        .arg(serverPort)
        .arg(proxyPort)
        .arg(user, password);
}

struct ProxyCase {
    const char *name;
    QString user;
    QString password;
};

void PrintTo(const ProxyCase &c, std::ostream *os) {
    *os << c.name;
}

class TableThroughMicrosocks : public ::testing::TestWithParam<ProxyCase> {};

TEST_P(TableThroughMicrosocks, LogsInThroughTheTunnel) {
    TableFixture f;
    MicrosocksProcess proxy;
    ASSERT_TRUE(proxy.Start(GetParam().user, GetParam().password));
    ASSERT_TRUE(f.table->Start(
        ProxyLaunchLine(f.server.Port(), proxy.Port(), GetParam().user, GetParam().password)));
    ASSERT_TRUE(WaitUntil([&] { return f.server.Frames().size() == 1; }));
    EXPECT_EQ(f.server.Frames()[0], f.table->state.LoginFrame);
    ASSERT_TRUE(WaitUntil([&] { return f.hall->Heard(0x303); }));
    EXPECT_FALSE(f.hall->Heard(0x16)) << "no connecting messages while the proxy is in the way";
    EXPECT_EQ(f.table->mainForm().Sysmsg[0]->item(0)->text(), u"连接代理服务器成功！"_qs);
    EXPECT_TRUE(f.table->state.AwaitingLogin);
    EXPECT_TRUE(f.table->state.TaskOn[5]);

    Frame reply{};
    reply[3] = 18;
    reply[15] = 1;
    f.server.Send(reply);
    ASSERT_TRUE(f.TickUntil([&] { return f.table->state.LoginOk; }));
}

INSTANTIATE_TEST_SUITE_P(Proxies, TableThroughMicrosocks,
                         ::testing::Values(ProxyCase{"UserAndPassword", u"player"_qs, u"s3cret"_qs},
                                           ProxyCase{"NoAuthentication", u""_qs, u""_qs}),
                         [](const auto &param) { return std::string(param.param.name); });

TEST(TableThroughProxy, AWrongPasswordNeverReachesTheServer) {
    TableFixture f;
    MicrosocksProcess proxy;
    ASSERT_TRUE(proxy.Start(u"player"_qs, u"s3cret"_qs));
    ASSERT_TRUE(
        f.table->Start(ProxyLaunchLine(f.server.Port(), proxy.Port(), u"player"_qs, u"wrong"_qs)));
    ASSERT_TRUE(WaitUntil([&] { return !f.messages.isEmpty(); }));
    EXPECT_EQ(f.messages, QStringList{u"代理服务器用户验证失败！"_qs});
    f.Ticks(5);
    EXPECT_EQ(f.server.Accepted(), 0);
    EXPECT_EQ(f.table->Winsock1().State(), 0);
}

TEST(TableThroughProxy, AProxyThatNeverAcceptsGivesUpAtStartUp) {
    TableFixture f;
    StalledProxy proxy;
    ASSERT_TRUE(proxy.Stalled());
    ASSERT_TRUE(f.table->Start(ProxyLaunchLine(f.server.Port(), proxy.Port(), u"u"_qs, u"p"_qs)));
    EXPECT_TRUE(f.table->TimerProxyWait().IsActive());
    EXPECT_EQ(f.table->TimerProxyWait().Interval(), 15000);
    f.table->TimerProxyWait().Fire(); // fifteen seconds without an answer
    EXPECT_EQ(f.messages, QStringList{u"连接代理服务器超时！"_qs});
    EXPECT_EQ(f.terminations, 1);
    ASSERT_TRUE(WaitUntil([&] { return f.hall->Heard(0x112, 0xF120); }));
}

TEST(TableThroughProxy, CredentialsThatDoNotFitInBytesFailTheStart) {
    TableFixture f;
    EXPECT_FALSE(f.table->Start(ProxyLaunchLine(f.server.Port(), 1080, u"用户"_qs, u"p"_qs)));
    EXPECT_EQ(f.terminations, 1);
}

} // namespace
} // namespace drovash
