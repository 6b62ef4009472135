// The handshake over real sockets against scripted proxies: replies cut into
// separate writes or sent all at once, a refusal, a proxy that hangs up and
// one that never completes the TCP connection.

#include "proxy/bytes.h"
#include "proxy/proxy_client.h"
#include "support/proxy_peers.h"
#include "support/wait.h"

#include <gtest/gtest.h>

namespace drovash::testing {
namespace {

using Kind = ProxyHandshake::Result::Kind;

// The same target as the table tests, so the expected client bytes are the same greeting, auth and
// connect requests.
const ProxyTarget Target{"ab", "c", "192.0.2.7", 4116};
// The three requests back to back: 4 + 6 + 10 = 20 bytes, matching the keys 4, 6 and 10 given to
// ScriptedProxy.
const QByteArray ClientBytes = QByteArray::fromHex("05020002"
                                                   "0102616201 63"
                                                   "05010001c00002071014");
const QByteArray GameBytes = QByteArray::fromHex("2a0011ff00");

bool Settled(const ProxyClient &client) {
    return client.outcome != Kind::Pending;
}

// Each reply reaches the client as several separate writes, including a connect answer cut inside
// its address.
TEST(ScriptedProxy, RepliesCutIntoPiecesStillOpenTheTunnel) {
    ScriptedProxy proxy({{4, {QByteArray::fromHex("05"), QByteArray::fromHex("02")}},
                         {6, {QByteArray::fromHex("01"), QByteArray::fromHex("00")}},
                         {10,
                          {QByteArray::fromHex("050000"), QByteArray::fromHex("017f0000"),
                           QByteArray::fromHex("01"), QByteArray::fromHex("0438") + GameBytes}}});
    ProxyClient client(Target);
    client.ConnectTo(proxy.Port());
    ASSERT_TRUE(WaitUntil([&] { return Settled(client) && proxy.Finished(); }));
    EXPECT_TRUE(client.Open()) << client.refusal;
    EXPECT_EQ(proxy.received, ClientBytes);
    EXPECT_EQ(client.game, GameBytes);

    // After the tunnel opens, one more proxy byte must be appended to game without passing through
    // the handshake.
    proxy.Send(QByteArray::fromHex("99"));
    ASSERT_TRUE(WaitUntil([&] { return client.game.size() == GameBytes.size() + 1; }));
}

TEST(ScriptedProxy, AllRepliesAtOnceOpenTheTunnel) {
    ScriptedProxy proxy({{4,
                          {QByteArray::fromHex("0502") + QByteArray::fromHex("0100") +
                           ProxyIPv4Success() + GameBytes}}});
    ProxyClient client(Target);
    client.ConnectTo(proxy.Port());
    ASSERT_TRUE(
        WaitUntil([&] { return Settled(client) && proxy.received.size() == ClientBytes.size(); }));
    EXPECT_TRUE(client.Open()) << client.refusal;
    EXPECT_EQ(proxy.received, ClientBytes);
    EXPECT_EQ(client.game, GameBytes);
}

TEST(ScriptedProxy, RefusalClosesTheConnection) {
    ScriptedProxy proxy({{4, {QByteArray::fromHex("05ff")}}});
    ProxyClient client(Target);
    client.ConnectTo(proxy.Port());
    ASSERT_TRUE(WaitUntil([&] { return Settled(client); }));
    EXPECT_EQ(client.outcome, Kind::Refused);
    EXPECT_EQ(client.refusal, ProxyRequestFailed);
    EXPECT_TRUE(client.Closed());
}

TEST(ScriptedProxy, HangingUpMidwayLeavesTheHandshakeWaiting) {
    ScriptedProxy proxy({{4, {QByteArray::fromHex("0502")}, true}});
    ProxyClient client(Target);
    client.ConnectTo(proxy.Port());
    // The proxy closes after its method choice. The client has already sent the auth request (step
    // 4), and the outcome stays Pending because the hang-up itself never reaches Receive.
    ASSERT_TRUE(WaitUntil([&] { return client.arrivals > 0 && client.Closed(); }));
    EXPECT_EQ(client.outcome, Kind::Pending);
    EXPECT_EQ(client.handshake.ProxyStep(), 4);
}

TEST(StalledProxy, ConnectionNeverCompletes) {
    StalledProxy proxy;
    ASSERT_TRUE(proxy.Stalled());
    ProxyClient client(Target);
    client.ConnectTo(proxy.Port());
    // A bounded wait that is meant to run out: the kernel drops the SYN.
    EXPECT_FALSE(
        WaitUntil([&] { return client.socket.state() == QAbstractSocket::ConnectedState; }, 300));
    // Step 0: connected never fired, so Connected was never called and no greeting was sent.
    EXPECT_EQ(client.handshake.ProxyStep(), 0);
}

} // namespace
} // namespace drovash::testing
