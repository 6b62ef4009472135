// The kelvra-server program itself: its command line, its ready line, and the
// table-closed frame it sends when it is stopped or has played its hands.

#include "server/scripted_player.h"
#include "server/server_frames.h"
#include "server/server_options.h"
#include "support/frame_server.h"
#include "support/wait.h"

#include "protocol/gbk_text.h"
#include "protocol/outbound_frames.h"
#include "video/relay_socket.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace drovash::server {
namespace {

// Lets testing::ListenOnLowPort bind a probe server, reads its port and closes the probe on
// return, so the program can listen there next; nothing holds the port between the two.
std::uint16_t FreeLowPort() {
    QTcpServer probe;
    testing::ListenOnLowPort(probe);
    return probe.serverPort();
}

struct CloseAfterCase {
    QStringList arguments;
    std::optional<int> closeAfterHands; // nullopt: refused
};

// Without --close-after the count is 0. The option may come before or after --listen. Zero,
// negative, non-numeric and missing values are refused with an error that names the option.
TEST(ServerOptions, CloseAfterTakesAPositiveCountOfHands) {
    const QStringList listen{"--listen", "127.0.0.1:4000"};
    for (const CloseAfterCase &c : std::initializer_list<CloseAfterCase>{
             {listen, 0},
             {listen + QStringList{"--close-after", "3"}, 3},
             {QStringList{"--close-after", "1"} + listen, 1},
             {listen + QStringList{"--close-after", "0"}, std::nullopt},
             {listen + QStringList{"--close-after", "-2"}, std::nullopt},
             {listen + QStringList{"--close-after", "two"}, std::nullopt},
             {listen + QStringList{"--close-after"}, std::nullopt}}) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QString error;
        const auto options = ParseServerOptions(c.arguments, error);
        ASSERT_EQ(options.has_value(), c.closeAfterHands.has_value()) << error.toStdString();
        if (options)
            EXPECT_EQ(options->table.closeAfterHands, *c.closeAfterHands);
        else
            EXPECT_TRUE(error.contains("--close-after")) << error.toStdString();
    }
    // The usage text must list the option together with its argument.
    EXPECT_NE(std::string(kServerUsage).find("[--close-after N]"), std::string::npos);
}

struct AllPassCase {
    QStringList arguments;
    std::optional<bool> firstBidderTakes; // nullopt: refused
};

// With no --all-pass, or with redeal, firstBidderTakesAllPass is false, and first-bidder sets it.
// Any other value, or a missing one, is refused.
TEST(ServerOptions, AllPassEitherDealsAgainOrGivesTheFirstBidderTheHand) {
    const QStringList listen{"--listen", "127.0.0.1:4000"};
    for (const AllPassCase &c : std::initializer_list<AllPassCase>{
             {listen, false},
             {listen + QStringList{"--all-pass", "redeal"}, false},
             {listen + QStringList{"--all-pass", "first-bidder"}, true},
             {listen + QStringList{"--all-pass", "landlord"}, std::nullopt},
             {listen + QStringList{"--all-pass"}, std::nullopt}}) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QString error;
        const auto options = ParseServerOptions(c.arguments, error);
        ASSERT_EQ(options.has_value(), c.firstBidderTakes.has_value()) << error.toStdString();
        if (options) {
            EXPECT_EQ(options->table.firstBidderTakesAllPass, *c.firstBidderTakes);
        }
    }
}

struct ReadyPauseCase {
    QStringList arguments;
    std::optional<std::pair<int, int>> range; // nullopt: refused
};

// The default is 4000 to 8000 ms, and a single number gives equal ends, so 0 gives 0 to 0. A
// reversed range, three parts or a word are refused.
TEST(ServerOptions, TheReadyPauseIsOneTimeOrARangeInMilliseconds) {
    const QStringList listen{"--listen", "127.0.0.1:4000"};
    for (const ReadyPauseCase &c : std::initializer_list<ReadyPauseCase>{
             {listen, std::pair(4000, 8000)},
             {listen + QStringList{"--ready-pause", "3000-6000"}, std::pair(3000, 6000)},
             {listen + QStringList{"--ready-pause", "0"}, std::pair(0, 0)},
             {listen + QStringList{"--ready-pause", "5000-2000"}, std::nullopt},
             {listen + QStringList{"--ready-pause", "1-2-3"}, std::nullopt},
             {listen + QStringList{"--ready-pause", "soon"}, std::nullopt}}) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QString error;
        const auto options = ParseServerOptions(c.arguments, error);
        ASSERT_EQ(options.has_value(), c.range.has_value()) << error.toStdString();
        if (options) {
            EXPECT_EQ(std::pair(options->table.readyPauseMinMs, options->table.readyPauseMaxMs),
                      *c.range);
        }
    }
}

struct VideoPortCase {
    QStringList arguments;
    bool accepted;
    std::optional<std::uint16_t> videoPort; // nullopt: no relay
};

// The default is 8888, and 0 is kept as port 0, unlike off, which leaves no port. 65536 is past
// the 16-bit range and refused, as is any word other than off.
TEST(ServerOptions, TheVideoPortIsAPortNumberOrOff) {
    const QStringList listen{"--listen", "127.0.0.1:4000"};
    for (const VideoPortCase &c : std::initializer_list<VideoPortCase>{
             {listen, true, 8888},
             {listen + QStringList{"--video-port", "0"}, true, 0},
             {listen + QStringList{"--video-port", "9000"}, true, 9000},
             {listen + QStringList{"--video-port", "off"}, true, std::nullopt},
             {listen + QStringList{"--video-port", "65536"}, false, std::nullopt},
             {listen + QStringList{"--video-port", "on"}, false, std::nullopt}}) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QString error;
        const auto options = ParseServerOptions(c.arguments, error);
        ASSERT_EQ(options.has_value(), c.accepted) << error.toStdString();
        if (options) {
            EXPECT_EQ(options->videoPort, c.videoPort);
        }
    }
}

// Waits for the program's ready line; what it printed so far lands in `out`.
bool Listening(QProcess &server, std::uint16_t port, QByteArray &out) {
    // readAllStandardOutput drains what it returns, so each poll appends to `out` and the ready
    // line, with this exact port, is matched against all output so far.
    return testing::WaitUntil([&] {
        out += server.readAllStandardOutput();
        return out.contains("listening on 127.0.0.1:" + QByteArray::number(port));
    });
}

// Each of these command lines must end the program with exit code 2 and the usage on standard
// error: no arguments, a host name in --listen, --bots 4, and --currency shells.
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

TEST(ServerProgram, StoppingItClosesTheTableForThePlayers) {
    const std::uint16_t port = FreeLowPort();
    QProcess server;
    server.start(KELVRA_SERVER_PATH, {"--listen", QStringLiteral("127.0.0.1:%1").arg(port),
                                      "--bots", "2", "--currency", "bars", "--base", "50"});
    QByteArray out;
    ASSERT_TRUE(Listening(server, port, out));
    ScriptedPlayer alice(port, "alice");
    alice.SendLogin();
    ASSERT_TRUE(alice.WaitFor(20));

    server.terminate(); // SIGTERM
    // Stopping the program must still get a frame with command 22 to the player, and the text
    // ReadMixedText reads from it over {16, 200} must not be empty.
    ASSERT_TRUE(alice.WaitFor(22));
    const Frame &closed = alice.Frames()[static_cast<std::size_t>(alice.Find(22))];
    EXPECT_FALSE(ReadMixedText(closed, {16, 200}, LastLeadByte::TakeAlone).isEmpty());
    // After SIGTERM the program must exit normally with code 0 rather than be killed.
    ASSERT_TRUE(testing::WaitUntil([&] { return server.state() == QProcess::NotRunning; }));
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0);
}

TEST(ServerProgram, ClosesTheTableAndEndsAfterTheSetNumberOfHands) {
    const std::uint16_t port = FreeLowPort();
    QProcess server;
    // No turn time, grace or think time: the server plays the whole hand at once.
    server.start(KELVRA_SERVER_PATH,
                 {"--listen", QStringLiteral("127.0.0.1:%1").arg(port), "--bots", "2",
                  "--turn-time", "0", "--grace", "0", "--think-ms", "0", "--close-after", "1"});
    QByteArray out;
    ASSERT_TRUE(Listening(server, port, out));
    ScriptedPlayer alice(port, "alice");
    alice.SendLogin();
    ASSERT_TRUE(alice.WaitFor(ServerCommand::SeatInfo));
    // One ready from alice is enough: the hand then plays out at once and reaches the close-after
    // count of 1.
    alice.Send(BuildReadyFrame(1));

    ASSERT_TRUE(alice.WaitFor(ServerCommand::TableClosed));
    const int closedAt = alice.Find(ServerCommand::TableClosed);
    // The closing frame comes after the settlement frame, not in its place.
    EXPECT_GT(closedAt, alice.Find(ServerCommand::Settlement));
    EXPECT_EQ(ReadMixedText(alice.Frames()[static_cast<std::size_t>(closedAt)], {16, 200},
                            LastLeadByte::TakeAlone),
              QString::fromUtf16(u"牌桌已结束，感谢参与。"));
    // After the closing frame the server drops the connection, the program exits with code 0 and
    // it prints that the table closed.
    EXPECT_TRUE(testing::WaitUntil([&] { return !alice.IsConnected(); }));
    ASSERT_TRUE(testing::WaitUntil([&] { return server.state() == QProcess::NotRunning; }));
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0);
    out += server.readAllStandardOutput();
    EXPECT_TRUE(out.contains("table closed"));
}

TEST(ServerProgram, AdmitsASeatedPlayerAtItsVideoRelay) {
    const std::uint16_t port = FreeLowPort();
    QProcess server;
    // --video-port 0 asks for a relay whose port is chosen when it listens, so the test reads that
    // port from the printed relay line.
    server.start(KELVRA_SERVER_PATH, {"--listen", QStringLiteral("127.0.0.1:%1").arg(port),
                                      "--bots", "2", "--video-port", "0"});
    QByteArray out;
    ASSERT_TRUE(Listening(server, port, out));
    // The relay line is matched only in the output that Listening already gathered, so it must be
    // printed no later than the listening line.
    const auto relayLine =
        QRegularExpression("video relay on 127\\.0\\.0\\.1:(\\d+)").match(QString::fromLatin1(out));
    ASSERT_TRUE(relayLine.hasMatch()) << out.toStdString();
    ScriptedPlayer alice(port, "alice");
    alice.SendLogin();
    ASSERT_TRUE(alice.WaitFor(ServerCommand::SeatInfo));

    // The relay login is tried only once alice is seated, using the same account and token as the
    // table login.
    RelaySocket video(true);
    video.SetVideoServerHost("127.0.0.1");
    video.SetVideoServerPort(static_cast<std::uint16_t>(relayLine.captured(1).toUInt()));
    QSignalSpy states(&video, &P2PSocket::ServerStateChanged);
    video.VideoLogin("alice", "0123456789abcdef0123456789ABCDEF");
    // The relay socket's first state change must be the logged-in state.
    ASSERT_TRUE(states.wait(5000));
    EXPECT_EQ(states.at(0).at(0).toInt(), kVideoLoggedIn);

    server.terminate();
    ASSERT_TRUE(testing::WaitUntil([&] { return server.state() == QProcess::NotRunning; }));
    out += server.readAllStandardOutput();
    // The token sent to the relay must never appear in the program's output, even after it stops.
    EXPECT_FALSE(out.contains("0123456789abcdef0123456789ABCDEF"));
}

} // namespace
} // namespace drovash::server
