// Three hands at a table of kelvra-server with two computer players, each
// kept; each replayed on a table of its own shows what the live table showed
// at that hand's settlement.

#include "history/hand_folder.h"
#include "history/hand_keeper.h"
#include "replay/settled_table.h"
#include "server_process.h"
#include "support/table_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::ServerProcess;
using testing::TableAtSettlement;

// Each settlement the live table shows is snapshotted; then each of the three kept hand files is
// replayed step by step on a table of its own and must snapshot the same.
TEST(ReplayAgainstServer, ThreeKeptHandsReplayToTheirLiveSettlements) {
    testing::TableFixture f(u"Quenmere"_qs, /*autoPlay=*/true);
    ServerProcess server;
    ASSERT_TRUE(
        server.Start({"--bots", "2", "--think-ms", "0", "--ready-time", "1", "--seed", "11"}));
    std::vector<TableAtSettlement> live;
    MessageFamilies &families = f.table->dispatcher().families;
    // The wrapper keeps the previous ShowSettlement by value and calls it first, so the snapshot
    // holds what the settlement put on screen.
    families.ShowSettlement = [&, show = families.ShowSettlement](const Frame &frame) {
        show(frame);
        live.push_back(testing::Snapshot(*f.table));
    };
    ASSERT_TRUE(f.table->Start(testing::LaunchLineFor(server.Port())));
    ASSERT_TRUE(f.TickUntil([&] { return live.size() >= 3; }, 400000))
        << "hands settled: " << live.size();
    HandKeeper &keeper = *f.table->handKeeper();
    // The third hand's file may appear a little after its settlement, so up to 100 more ticks are
    // allowed.
    ASSERT_TRUE(f.TickUntil([&] { return !keeper.FileOfHand(3).isEmpty(); }, 100));

    for (int hand = 1; hand <= 3; ++hand) {
        HandFile kept;
        // An empty message from ReadReplayFile is taken as a successful read; the hand number tags
        // any failure.
        ASSERT_EQ(ReadReplayFile(keeper.FileOfHand(hand), kept), QString()) << hand;
        EXPECT_TRUE(kept.header.figures.finished) << hand;
        // The replay shares the fixture's clock and roles but writes under its own replay folder.
        testing::SteppedReplay replay(std::move(kept), f.clock, f.roles,
                                      f.dir.filePath(QStringLiteral("replay")));
        ASSERT_TRUE(replay.PlayToTheEnd()) << hand;
        // Hands are numbered from 1 and live from 0, so hand 1 is compared with live[0].
        EXPECT_EQ(testing::Snapshot(replay.table()), live[static_cast<std::size_t>(hand - 1)])
            << "hand " << hand;
    }
    EXPECT_EQ(f.terminations, 0);
}

// The client of the build on a file, offscreen and without sound, with its
// data folders in `home`.
struct ReplayProcess {
    QProcess process;
    // The offscreen Qt platform, dummy SDL audio and XDG data and config folders under home keep
    // the child client off the screen and the sound device, with its files in the temporary
    // folder; the binary is found in ../bin next to the test's own folder.
    ReplayProcess(const QString &home, const QStringList &arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/drovash"),
                      arguments);
    }
    // A client still running is killed and given up to five seconds to finish.
    ~ReplayProcess() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
};

// A file that cannot be replayed: the message box says why, and the client
// stays up showing it rather than falling over.
TEST(ReplayAgainstServer, AnUnreadableFileGetsTheMessageAndNoCrash) {
    QTemporaryDir home;
    HandFile hand;
    hand.entries.resize(5);
    const QByteArray good = WriteHandFile(hand);
    QByteArray random(3000, '\0');
    for (qsizetype i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 7919 + 13) % 251);
    // Three files the client must refuse: an empty one, a valid five-entry file missing its last
    // 300 bytes, and 3000 bytes of fixed filler made by a formula.
    const std::vector<std::pair<const char *, QByteArray>> files = {
        {"empty", {}}, {"truncated", good.left(good.size() - 300)}, {"random", random}};
    for (const auto &[name, bytes] : files) {
        const QString path = home.filePath(QString::fromLatin1(name) + QStringLiteral(".hand"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // A fresh client for each file; it is destroyed at the end of each pass, and so killed if
        // it is still running.
        ReplayProcess replay(home.path(), {QStringLiteral("--replay"), path});
        QByteArray said;
        testing::WaitUntil(
            [&] {
                // readAllStandardError returns only what is new, so the text builds up in said;
                // the wait ends on a message naming the path or on the client exiting.
                said += replay.process.readAllStandardError();
                return said.contains(path.toLocal8Bit() + ": ") ||
                       replay.process.state() == QProcess::NotRunning;
            },
            60000);
        EXPECT_TRUE(said.contains(path.toLocal8Bit() + ": ")) << name << ": " << said.toStdString();
        EXPECT_EQ(replay.process.state(), QProcess::Running)
            << name << " ended: " << said.toStdString();
    }
}

// A kept hand of the real server, replayed at 4x by the client of the build
// to the end, photographed and ended.
TEST(ReplayAgainstServer, TheClientReplaysAKeptHandToAPicture) {
    testing::TableFixture f(u"Quenmere"_qs, /*autoPlay=*/true);
    ServerProcess server;
    ASSERT_TRUE(
        server.Start({"--bots", "2", "--think-ms", "0", "--ready-time", "1", "--seed", "5"}));
    ASSERT_TRUE(f.table->Start(testing::LaunchLineFor(server.Port())));
    HandKeeper &keeper = *f.table->handKeeper();
    // Up to 200000 ticks for the first hand's file to be kept.
    ASSERT_TRUE(f.TickUntil([&] { return !keeper.FileOfHand(1).isEmpty(); }, 200000));
    QTemporaryDir home;
    const QString shot = home.filePath(QStringLiteral("replay.png"));
    // The client replays that file at speed 4, saves its picture to shot, and must then exit by
    // itself with code 0.
    ReplayProcess replay(home.path(), {QStringLiteral("--replay"), keeper.FileOfHand(1),
                                       QStringLiteral("--speed"), QStringLiteral("4"),
                                       QStringLiteral("--shot"), shot});
    testing::WaitUntil([&] { return replay.process.state() == QProcess::NotRunning; }, 120000);
    EXPECT_EQ(replay.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(replay.process.exitCode(), 0) << replay.process.readAllStandardError().toStdString();
    // A null QImage would mean the picture is missing or unreadable.
    EXPECT_FALSE(QImage(shot).isNull());
}

} // namespace
} // namespace drovash
