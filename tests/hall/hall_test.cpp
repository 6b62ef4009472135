/*
 * Tests the hall tool without its window: option parsing, the launch line it hands the client, the
 * local-socket listener that trades fixed-size records with a table, and HallControl, which sends
 * orders, logs answers and starts the client. Socket tests use a real QLocalSocket in a temporary
 * folder and poll with WaitUntil rather than blocking reads. The fixture listens before any
 * HallControl is made, and HallControl works through that listener. Each Noted line is collected,
 * so the checks run against the log text.
 */
#include "hall/hall_control.h"
#include "hall/hall_listener.h"
#include "hall/hall_options.h"
#include "protocol/hall_messages.h"
#include "protocol/hall_socket.h"
#include "shell/launch_line.h"
#include "support/wait.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace drovash::hall {
namespace {

// Records a failed parse without aborting the test, then goes on with default options so later
// checks still run.
HallOptions Parsed(const QStringList &arguments) {
    QString error;
    const auto options = ParseHallOptions(arguments, error);
    EXPECT_TRUE(options) << error.toStdString();
    return options.value_or(HallOptions{});
}

// The non-ASCII room name checks that UTF-16 text survives the round trip; the last three checks
// pin the client's defaults.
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
    // Giving a title is enough to set ZeroTurnTime in the parsed line.
    ASSERT_EQ(parse.error, LaunchError::None);
    EXPECT_TRUE(parse.line.ZeroTurnTime);
    EXPECT_EQ(parse.line.HallTitle, "Hall B");
    EXPECT_EQ(parse.line.WindowCaption, "Table 2");
    // Even with no arguments, the options carry a 32-character token.
    EXPECT_EQ(Parsed({}).token.size(), 32);
}

// Covers the port 40000, a server without a port, a short token, a user with '$', an unknown
// switch and a switch without its value; each must fail with a message.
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

struct SendAfterCase {
    QStringList arguments;
    // Holds the expected orders in sequence, each a delay in milliseconds and an order code.
    std::optional<std::vector<TimedOrder>> orders; // nullopt: refused
};

// Seconds may be fractional (0.25 gives 250 ms), and the order may be hex with either prefix case
// or decimal (22 gives 0x16, 1024 gives 0x400). Repeated switches keep their order, and only
// 0x465, 0x303, 0x400 and 0x16 are accepted.
TEST(HallOptionsParsing, SendAfterTakesSecondsAndOneOfTheFourOrders) {
    using Orders = std::vector<TimedOrder>;
    for (const SendAfterCase &c : std::initializer_list<SendAfterCase>{
             {{}, Orders{}},
             {{"--send-after", "2:0x465"}, Orders{{2000, 0x465}}},
             {{"--send-after", "0.25:0X303", "--send-after", "0:22", "--launch"},
              Orders{{250, 0x303}, {0, 0x16}}},
             {{"--send-after", "1:1024"}, Orders{{1000, 0x400}}},
             {{"--send-after", "2:0x112"}, std::nullopt}, // the table's message, not an order
             {{"--send-after", "2:0x999"}, std::nullopt},
             {{"--send-after", "-1:0x465"}, std::nullopt},
             {{"--send-after", "soon:0x465"}, std::nullopt},
             {{"--send-after", "2"}, std::nullopt},
             {{"--send-after", "2:"}, std::nullopt},
             {{"--send-after", ":0x16"}, std::nullopt},
             {{"--send-after", "2:0x"}, std::nullopt},
             {{"--send-after"}, std::nullopt}}) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QString error;
        const auto options = ParseHallOptions(c.arguments, error);
        // A refusal must name the switch in its message.
        ASSERT_EQ(options.has_value(), c.orders.has_value()) << error.toStdString();
        if (options)
            EXPECT_EQ(options->orders, *c.orders);
        else
            EXPECT_TRUE(error.contains("--send-after"));
    }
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
    // Waits until the listener counts the connection, so the bytes below are not sent before it is
    // accepted.
    ASSERT_TRUE(testing::WaitUntil([&] { return listener.Clients() == 1; }));
    // A record split across writes is still one record.
    const auto restore = EncodeHallRecord({HallMessage::SysCommand, HallMessage::ScRestore, 0});
    // Writing 5 bytes and flushing before the rest makes the listener buffer a partial record
    // instead of dropping it.
    table.write(restore.data(), 5);
    table.flush();
    table.write(restore.data() + 5, HallRecordSize - 5);
    ASSERT_TRUE(testing::WaitUntil([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard.at(0), (HallRecord{HallMessage::SysCommand, HallMessage::ScRestore, 0}));

    // Post succeeds only with a table connected, and the record reaches it with the other two
    // fields zero.
    ASSERT_TRUE(listener.Post(HallMessage::Idle));
    ASSERT_TRUE(testing::WaitUntil([&] { return table.bytesAvailable() >= HallRecordSize; }));
    const QByteArray bytes = table.read(HallRecordSize);
    EXPECT_EQ(DecodeHallRecord(bytes.constData()), (HallRecord{HallMessage::Idle, 0, 0}));

    table.disconnectFromServer();
    ASSERT_TRUE(testing::WaitUntil([&] { return listener.Clients() == 0; }));
    // With no client left, Post reports failure rather than queuing the record.
    EXPECT_FALSE(listener.Post(HallMessage::Idle));
}

// The hall's work without its window, against a table stand-in on a real
// local socket in a temporary folder.
class HallControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // A failed ASSERT here ends the test before any body runs.
        ASSERT_TRUE(listener_.Listen(dir_.path(), "Quenmere"));
    }

    void Make(const HallOptions &options) {
        // The control is made per test, with its options, and is bound to the fixture's listener.
        control_ = std::make_unique<HallControl>(options, listener_);
        QObject::connect(control_.get(), &HallControl::Noted,
                         [this](const QString &line) { notes_ << line; });
    }

    void ConnectTable() {
        table_.connectToServer(listener_.Path());
        ASSERT_TRUE(testing::WaitUntil([&] { return listener_.Clients() == 1; }));
    }

    // Returns nullopt on timeout, so a missing record fails the comparison instead of hanging the
    // test.
    std::optional<HallRecord> NextAtTable() {
        if (!testing::WaitUntil([&] { return table_.bytesAvailable() >= HallRecordSize; }))
            return std::nullopt;
        return DecodeHallRecord(table_.read(HallRecordSize).constData());
    }

    void TableSays(const HallRecord &record) {
        const auto bytes = EncodeHallRecord(record);
        // Always writes a whole record and flushes so the listener sees it promptly.
        table_.write(bytes.data(), HallRecordSize);
        table_.flush();
    }

    bool WaitForNote(const QString &line) {
        return testing::WaitUntil([&] { return notes_.contains(line); });
    }

    QTemporaryDir dir_;
    HallListener listener_;
    std::unique_ptr<HallControl> control_;
    QLocalSocket table_;
    QStringList notes_;
};

// A null heardLine goes with no answer: the table stays silent after that order.
struct OrderCase {
    std::uint32_t order;
    const char *sentLine;
    std::optional<std::uint32_t> answer; // what a client in that state would answer
    const char *heardLine;
};

TEST_F(HallControlTest, OrdersReachTheTableAndItsAnswersAreLogged) {
    Make(HallOptions{});
    ConnectTable();
    for (const OrderCase &c : std::initializer_list<OrderCase>{
             {0x465, "sent 0x465 (state query)", 0x400, "heard 0x400: no hand running"},
             {0x303, "sent 0x303 (close request)", 0x466, "heard 0x466: login pending"},
             {0x400, "sent 0x400 (close order)", std::nullopt, nullptr},
             {0x16, "sent 0x16 (reconnect order)", 0x303, "heard 0x303: table connected"}}) {
        SCOPED_TRACE(c.sentLine);
        control_->Order(c.order);
        // The "sent" note is checked right after Order, with no wait, so it must be logged
        // synchronously.
        EXPECT_TRUE(notes_.contains(c.sentLine)) << notes_.join('\n').toStdString();
        // Each order reaches the table as a record holding the code with both other fields zero.
        EXPECT_EQ(NextAtTable(), (HallRecord{c.order, 0, 0}));
        if (c.answer) {
            TableSays({*c.answer, 0, 0});
            EXPECT_TRUE(WaitForNote(c.heardLine)) << notes_.join('\n').toStdString();
        }
    }

    table_.disconnectFromServer();
    ASSERT_TRUE(testing::WaitUntil([&] { return listener_.Clients() == 0; }));
    // With no table, the order is still noted, with a suffix saying there was no one to send it
    // to.
    control_->Order(0x465);
    EXPECT_TRUE(notes_.contains("sent 0x465 (state query): no table on the hall socket"));
}

TEST_F(HallControlTest, TheTableRestoresAndMinimisesTheHall) {
    Make(HallOptions{});
    int restored = 0;
    int minimised = 0;
    QObject::connect(control_.get(), &HallControl::RestoreAsked, [&] { ++restored; });
    QObject::connect(control_.get(), &HallControl::MinimizeAsked, [&] { ++minimised; });
    ConnectTable();
    TableSays({HallMessage::SysCommand, HallMessage::ScMinimize, 0});
    ASSERT_TRUE(WaitForNote("heard 0x112 0xF020: minimise the hall"));
    EXPECT_EQ(minimised, 1);
    EXPECT_EQ(restored, 0);
    // Waiting for the restore note below also proves this record was handled, since records arrive
    // in order; the unchanged counts show it had no effect.
    TableSays({HallMessage::SysCommand, 0xF060, 0}); // a system command the hall ignores
    TableSays({HallMessage::SysCommand, HallMessage::ScRestore, 0});
    ASSERT_TRUE(WaitForNote("heard 0x112 0xF120: restore the hall"));
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(minimised, 1);
}

TEST_F(HallControlTest, ScheduledOrdersCountFromTheFirstTable) {
    HallOptions options;
    options.orders = {{0, HallMessage::InHand}, {0, HallMessage::Idle}};
    Make(options);
    // Both orders have zero delay, so one pass of the event loop would send them if the clock ran
    // from construction.
    QCoreApplication::processEvents(); // a schedule counted from the start would send now
    EXPECT_FALSE(notes_.join('\n').contains("sent")) << notes_.join('\n').toStdString();

    ConnectTable();
    // Once a table connects, the scheduled orders arrive in their listed order.
    EXPECT_EQ(NextAtTable(), (HallRecord{HallMessage::InHand, 0, 0}));
    EXPECT_EQ(NextAtTable(), (HallRecord{HallMessage::Idle, 0, 0}));
}

TEST_F(HallControlTest, LaunchesAgainAfterTheClientEndedAndReconnectsOneOnTheSocket) {
    // A client stand-in that notes each launch line it is started with.
    const QString starts = dir_.filePath("starts");
    const QString client = dir_.filePath("client.sh");
    QFile script(client);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + starts.toUtf8() + "'\n");
    script.close();
    // Without the owner execute bit, QProcess could not start the script.
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    HallOptions options;
    options.client = client;
    options.user = "alice";
    Make(options);
    const auto launches = [&] {
        QFile file(starts);
        return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
    };

    control_->Launch();
    // Waits for both the recorded launch and the script's exit, since it ends at once.
    ASSERT_TRUE(testing::WaitUntil([&] { return launches() == 1 && !control_->ClientRunning(); }));
    QFile file(starts);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole launch line arrives as the single first argument.
    EXPECT_EQ(QString::fromUtf8(file.readLine()).trimmed(), BuildLaunchLine(options));
    ASSERT_TRUE(WaitForNote("client ended with 0"));

    control_->Launch(); // the previous client is gone: a fresh one starts
    ASSERT_TRUE(testing::WaitUntil([&] { return launches() == 2; }));
    ASSERT_TRUE(testing::WaitUntil([&] { return !control_->ClientRunning(); }));

    // A client still alive on the hall socket, its table closed, is told to connect afresh.
    ConnectTable();
    control_->Launch();
    // Launch sends Reconnect to the connected client instead of starting a process, so no client
    // runs and the launch count stays at 2.
    EXPECT_FALSE(control_->ClientRunning()) << "a second client was started";
    EXPECT_EQ(NextAtTable(), (HallRecord{HallMessage::Reconnect, 0, 0}));
    EXPECT_EQ(launches(), 2);
}

} // namespace
} // namespace drovash::hall
