// The panes on a real X server (Xvfb, software GL): once they show pages, the
// table window must stay a plain raster window, and no GL driver is loaded.
// A window composed through OpenGL costs a full software-GL pass at every
// repaint of the table, each video frame included; the driver with its LLVM
// costs about 40 MB. The check runs on a server of this test's own; this
// process's own environment is left as it is.

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

TEST(X11Panes, TheTableStaysPlainAndLoadsNoGlDriverWhileThePanesShowPages) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "Xvfb is missing (scripts/setup-deps installs it)";
    // The server writes its display number once it takes connections.
    QProcess server;
    server.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    ASSERT_TRUE(server.waitForStarted(30000));
    QByteArray display;
    while (!display.endsWith('\n') && server.waitForReadyRead(30000))
        display += server.readAllStandardOutput();
    ASSERT_TRUE(display.endsWith('\n')) << "no display from Xvfb";

    QProcess check;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), u':' + QString::fromLatin1(display.trimmed()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    check.setProcessEnvironment(environment);
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(QStringLiteral(DROVASH_X11_PANES_CHECK), {});
    ASSERT_TRUE(check.waitForStarted(30000));
    const bool finished = check.waitForFinished(240000);
    const std::string output = QString::fromLocal8Bit(check.readAll()).toStdString();
    server.terminate();
    server.waitForFinished(30000);
    ASSERT_TRUE(finished) << output;
    EXPECT_EQ(check.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(check.exitCode(), 0) << output;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
