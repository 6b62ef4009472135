// The kelvra-server program itself: its command line, its ready line, and the
// table-closed frame it sends when it is stopped.

#include "server/scripted_player.h"
#include "support/frame_server.h"
#include "support/wait.h"

#include "protocol/gbk_text.h"

#include <QProcess>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace drovash::server {
namespace {

std::uint16_t FreeLowPort() {
    QTcpServer probe;
    testing::ListenOnLowPort(probe);
    return probe.serverPort();
}

TEST(ServerProgram, RefusesABadCommandLine) {
    for (const QStringList &arguments :
         {QStringList{}, QStringList{"--listen", "localhost:4000"},
          QStringList{"--listen", "127.0.0.1:1", "--bots", "4"},
          QStringList{"--listen", "127.0.0.1:1", "--currency", "shells"}}) {
        QProcess server;
        server.start(KELVRA_SERVER_PATH, arguments);
        ASSERT_TRUE(server.waitForFinished(5000));
        EXPECT_EQ(server.exitCode(), 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(server.readAllStandardError().contains("usage:"));
    }
}

TEST(ServerProgram, HelpPrintsTheUsageAndSucceeds) {
    QProcess server;
    server.start(KELVRA_SERVER_PATH, {"--help"});
    ASSERT_TRUE(server.waitForFinished(5000));
    EXPECT_EQ(server.exitCode(), 0);
    EXPECT_TRUE(server.readAllStandardOutput().startsWith("usage: kelvra-server"));
}

TEST(ServerProgram, StoppingItClosesTheTableForThePlayers) {
    const std::uint16_t port = FreeLowPort();
    QProcess server;
    server.start(KELVRA_SERVER_PATH, {"--listen", QStringLiteral("127.0.0.1:%1").arg(port),
                                      "--bots", "2", "--currency", "bars", "--base", "50"});
    QByteArray out;
    ASSERT_TRUE(testing::WaitUntil([&] {
        out += server.readAllStandardOutput();
        return out.contains("listening on 127.0.0.1:" + QByteArray::number(port));
    }));
    ScriptedPlayer alice(port, "alice");
    alice.SendLogin();
    ASSERT_TRUE(alice.WaitFor(20));

    server.terminate(); // SIGTERM
    ASSERT_TRUE(alice.WaitFor(22));
    const Frame &closed = alice.Frames()[static_cast<std::size_t>(alice.Find(22))];
    EXPECT_FALSE(ReadMixedText(closed, {16, 200}, LastLeadByte::TakeAlone).isEmpty());
    ASSERT_TRUE(testing::WaitUntil([&] { return server.state() == QProcess::NotRunning; }));
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0);
}

} // namespace
} // namespace drovash::server
