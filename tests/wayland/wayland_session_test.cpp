// The table under a real Wayland compositor: a headless Weston in a runtime
// folder of its own, and the table check run there with Qt's Wayland plugin,
// as a desktop session would start it. This process's own environment is
// left as it is; only the children get the session's variables.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString SocketName = QStringLiteral("drovash-wayland-test");

bool WaylandPluginInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty();
}

// The session's variables for a child: its own runtime folder and display,
// no X display and no platform forced on Qt.
QProcessEnvironment SessionFor(const QString &runtime, bool withDisplay) {
    QProcessEnvironment session = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET"})
        session.remove(QString::fromLatin1(name));
    session.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    session.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    if (withDisplay)
        session.insert(QStringLiteral("WAYLAND_DISPLAY"), SocketName);
    return session;
}

class Compositor {
public:
    explicit Compositor(const QString &runtime) {
        weston_.setProcessEnvironment(SessionFor(runtime, false));
        weston_.setProcessChannelMode(QProcess::MergedChannels);
        weston_.start(QStringLiteral("weston"),
                      {QStringLiteral("--backend=headless-backend.so"),
                       QStringLiteral("--socket=") + SocketName, QStringLiteral("--idle-time=0"),
                       QStringLiteral("--width=1280"), QStringLiteral("--height=1024")});
    }
    ~Compositor() {
        weston_.terminate();
        if (!weston_.waitForFinished(10000))
            weston_.kill();
        weston_.waitForFinished(5000);
    }
    QProcess &process() { return weston_; }

private:
    QProcess weston_;
};

TEST(WaylandSession, TheTablePlaysUnderAHeadlessCompositor) {
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty())
        GTEST_SKIP() << "weston is not installed (scripts/setup-deps installs it)";
    if (!WaylandPluginInstalled())
        GTEST_SKIP() << "Qt's Wayland plugin (qt6-wayland) is not installed";

    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    // A runtime folder is its user's alone, as the session's is.
    ASSERT_TRUE(QFile::setPermissions(runtime.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    Compositor compositor(runtime.path());
    const QString socket = QDir(runtime.path()).filePath(SocketName);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return QFileInfo(socket).exists() ||
                   compositor.process().state() == QProcess::NotRunning;
        },
        60000));
    ASSERT_TRUE(QFileInfo(socket).exists())
        << "weston did not open its socket: " << compositor.process().readAll().toStdString();

    QProcess check;
    check.setProcessEnvironment(SessionFor(runtime.path(), true));
    check.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments;
    if (const QByteArray shot = qgetenv("DROVASH_BUBBLE_SHOT"); !shot.isEmpty())
        arguments << QStringLiteral("--shot=") + QString::fromLocal8Bit(shot);
    check.start(QStringLiteral(DROVASH_WAYLAND_CHECK), arguments);
    ASSERT_TRUE(check.waitForStarted(30000));
    const bool finished = check.waitForFinished(240000);
    const QString output = QString::fromLocal8Bit(check.readAll());
    ASSERT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(check.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(check.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("Protocol error"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("setWindowOpacity"))) << output.toStdString();
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
