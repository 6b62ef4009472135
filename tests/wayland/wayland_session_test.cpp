// The table under a real Wayland compositor: a headless Weston in a runtime
// folder of its own, and the table check run there with Qt's Wayland plugin,
// as a desktop session would start it. This process's own environment is
// left as it is; only the children get the session's variables.

#include "support/desktop_session.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using drovash::testing::DesktopSession;

TEST(WaylandSession, TheTablePlaysUnderAHeadlessCompositor) {
    const DesktopSession::Options options{.xwayland = false, .sound = false};
    if (const QString missing = DesktopSession::Missing(options); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString() << " (scripts/setup-deps installs it)";
    DesktopSession session(options);
    ASSERT_TRUE(session.Start()) << session.Error().toStdString();

    QProcess check;
    check.setProcessEnvironment(session.Environment());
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
