// The real hall stand-in and client processes at kelvra-server: a client
// handed back to its hall ends when that hall ends, and a new hall then
// launches a client that logs in.

#include "server_process.h"
#include "support/wait.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>

namespace drovash {
namespace {

using testing::WaitUntil;

// A process that has ended is no longer running. The client is the hall's
// child; with the hall gone the test collects it (it is made their subreaper), and one
// left for a parent that never collects counts as ended too.
bool ProcessRunning(qint64 pid) {
    if (::waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG) == pid)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype state = line.lastIndexOf(')') + 2;
    return state < line.size() && line[state] != 'Z' && line[state] != 'X';
}

// One hall process on the hall socket folder of the test, launching the
// client of the build at the server.
class HallProcess {
public:
    HallProcess(const QString &socketDir, std::uint16_t serverPort, const QStringList &extra) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUENMERE_SOCKET_DIR"), socketDir);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        environment.insert(QStringLiteral("DROVASH_OPERATOR_SITE"), QString());
        environment.insert(QStringLiteral("DROVASH_VIDEO_SOURCE"), QStringLiteral("test-pattern"));
        environment.remove(QStringLiteral("DROVASH_AUTOPLAY"));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/hall"),
                       QStringList{QStringLiteral("--server"),
                                   QStringLiteral("127.0.0.1:%1").arg(serverPort),
                                   QStringLiteral("--user"), QStringLiteral("alice"),
                                   QStringLiteral("--launch")} +
                           extra);
    }
    ~HallProcess() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate(); // the hall ends the client it started
            if (!process_.waitForFinished(5000))
                process_.kill();
            process_.waitForFinished(5000);
        }
    }

    QByteArray Output() {
        output_ += process_.readAll();
        return output_;
    }
    qsizetype Heard(const QByteArray &line) { return Output().count(line); }
    // Gone at once: nothing of its own ends the client it started.
    void Kill() {
        process_.kill();
        process_.waitForFinished(5000);
    }

private:
    QProcess process_;
    QByteArray output_;
};

constexpr int ProcessWaitMs = 30000;

// For one scope the test adopts the processes whose parent ended.
struct Subreaper {
    Subreaper() : on(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0) {}
    ~Subreaper() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }
    bool on;
};

// The client's process, from its instance lock in the hall socket folder.
qint64 ClientHoldingTheLock(const QString &socketDir) {
    QFile lock(socketDir + QStringLiteral("/drovash.lock"));
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    return lock.readLine().trimmed().toLongLong();
}

TEST(HallAgainstServer, AClientHandedBackEndsWithItsHallAndTheNextHallsClientLogsIn) {
    // A client whose hall was killed becomes the test's child, so that its end
    // is seen when it comes and it never stays behind as a zombie.
    const Subreaper reaper;
    ASSERT_TRUE(reaper.on);
    testing::ServerProcess server;
    ASSERT_TRUE(server.Start({QStringLiteral("--bots"), QStringLiteral("2")}));
    QTemporaryDir socketDir;
    ASSERT_TRUE(socketDir.isValid());

    // The first hall closes the table two seconds after its client came to
    // the hall socket: the client leaves and is handed back.
    auto first = std::make_unique<HallProcess>(
        socketDir.path(), server.Port(),
        QStringList{QStringLiteral("--send-after"), QStringLiteral("2:0x400")});
    ASSERT_TRUE(
        WaitUntil([&] { return first->Heard("heard 0x400: no hand running") > 0; }, ProcessWaitMs))
        << first->Output().constData();
    const qint64 client = ClientHoldingTheLock(socketDir.path());
    ASSERT_GT(client, 0);
    ASSERT_TRUE(ProcessRunning(client)) << "handed back, the client waits for its hall";

    first->Kill();
    EXPECT_TRUE(WaitUntil([&] { return !ProcessRunning(client); }, ProcessWaitMs))
        << "the client outlived its hall";

    // Connected, then the login accepted: the next hall hears 0x303 twice.
    HallProcess next(socketDir.path(), server.Port(), {});
    EXPECT_TRUE(
        WaitUntil([&] { return next.Heard("heard 0x303: table connected") == 2; }, ProcessWaitMs))
        << next.Output().constData();
    EXPECT_NE(ClientHoldingTheLock(socketDir.path()), client);
}

} // namespace
} // namespace drovash
