#include "hall/hall_listener.h"
#include "hall/hall_options.h"
#include "protocol/hall_messages.h"
#include "protocol/hall_socket.h"
#include "shell/launch_line.h"
#include "support/wait.h"

#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace drovash::hall {
namespace {

HallOptions Parsed(const QStringList &arguments) {
    QString error;
    const auto options = ParseHallOptions(arguments, error);
    EXPECT_TRUE(options) << error.toStdString();
    return options.value_or(HallOptions{});
}

TEST(HallLaunchLine, IsReadBackByTheClientsOwnParser) {
    const HallOptions options =
        Parsed({"--server", "127.0.0.1:4116", "--user", "alice", "--room",
                QString::fromUtf16(u"高手房"), "--token", "0123456789abcdef0123456789abcdef"});
    const LaunchParse parse = ParseLaunchLine(BuildLaunchLine(options));
    ASSERT_EQ(parse.error, LaunchError::None);
    EXPECT_EQ(parse.line.UserId, "alice");
    EXPECT_EQ(parse.line.SessionToken, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(parse.line.ServerHost, "127.0.0.1");
    EXPECT_EQ(parse.line.ServerPort, 4116);
    EXPECT_EQ(parse.line.RoomName, QString::fromUtf16(u"高手房"));
    EXPECT_EQ(parse.line.ProxyType, ProxyDirect);
    EXPECT_FALSE(parse.line.ZeroTurnTime);
    EXPECT_FALSE(parse.line.IsSpectator);
}

TEST(HallLaunchLine, AnOwnTitleTravelsWithTheTurnTimeSwitch) {
    // The client keeps a hall title other than its default only with the switch set.
    const LaunchParse parse =
        ParseLaunchLine(BuildLaunchLine(Parsed({"--title", "Hall B", "--caption", "Table 2"})));
    ASSERT_EQ(parse.error, LaunchError::None);
    EXPECT_TRUE(parse.line.ZeroTurnTime);
    EXPECT_EQ(parse.line.HallTitle, "Hall B");
    EXPECT_EQ(parse.line.WindowCaption, "Table 2");
    EXPECT_EQ(Parsed({}).token.size(), 32);
}

TEST(HallOptionsParsing, RefusesWhatTheClientCouldNotRead) {
    for (const QStringList &bad :
         {QStringList{"--server", "127.0.0.1:40000"}, QStringList{"--server", "nohost"},
          QStringList{"--token", "xyz"}, QStringList{"--user", "a$b"}, QStringList{"--what", "1"},
          QStringList{"--title"}}) {
        QString error;
        EXPECT_FALSE(ParseHallOptions(bad, error)) << bad.join(' ').toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(HallProgram, HelpPrintsTheUsageAndSucceedsWithoutADisplay) {
    QProcess hall;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    hall.setProcessEnvironment(environment);
    hall.start(HALL_PATH, {"--help"});
    ASSERT_TRUE(hall.waitForFinished(5000));
    EXPECT_EQ(hall.exitCode(), 0);
    EXPECT_TRUE(hall.readAllStandardOutput().startsWith("usage: hall"));
}

TEST(HallSocket, HearsRecordsAndPostsToTheTable) {
    QTemporaryDir dir;
    HallListener listener;
    ASSERT_TRUE(listener.Listen(dir.path(), "Quenmere"));
    EXPECT_EQ(listener.Path(), HallSocketPath(dir.path(), "Quenmere"));
    std::vector<HallRecord> heard;
    QObject::connect(&listener, &HallListener::RecordArrived,
                     [&](const HallRecord &r) { heard.push_back(r); });

    QLocalSocket table;
    table.connectToServer(listener.Path());
    ASSERT_TRUE(testing::WaitUntil([&] { return listener.Clients() == 1; }));
    // A record split across writes is still one record.
    const auto restore = EncodeHallRecord({HallMessage::SysCommand, HallMessage::ScRestore, 0});
    table.write(restore.data(), 5);
    table.flush();
    table.write(restore.data() + 5, HallRecordSize - 5);
    ASSERT_TRUE(testing::WaitUntil([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard.at(0), (HallRecord{HallMessage::SysCommand, HallMessage::ScRestore, 0}));

    ASSERT_TRUE(listener.Post(HallMessage::Idle));
    ASSERT_TRUE(testing::WaitUntil([&] { return table.bytesAvailable() >= HallRecordSize; }));
    const QByteArray bytes = table.read(HallRecordSize);
    EXPECT_EQ(DecodeHallRecord(bytes.constData()), (HallRecord{HallMessage::Idle, 0, 0}));

    table.disconnectFromServer();
    ASSERT_TRUE(testing::WaitUntil([&] { return listener.Clients() == 0; }));
    EXPECT_FALSE(listener.Post(HallMessage::Idle));
}

} // namespace
} // namespace drovash::hall
