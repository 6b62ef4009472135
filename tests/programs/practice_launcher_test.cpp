#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The launcher behind the menu entry, headless: the table server, the hall
// and the client come up, one hand is played and everything ends.
TEST(PracticeLauncher, PlaysAHandHeadlessAndEndsWithEverythingItStarted) {
    QTemporaryDir temporary;
    QTemporaryDir session; // the desktop session's runtime folder, which the launcher keeps
    QProcess launcher;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    environment.insert(QStringLiteral("DROVASH_VIDEO_SOURCE"), QStringLiteral("test-pattern"));
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), session.path());
    // The web panes are not what this plays for; the browser engine would
    // also stop a sanitized build.
    environment.insert(QStringLiteral("DROVASH_OPERATOR_SITE"), QString());
    launcher.setProcessEnvironment(environment);
    launcher.start(QStringLiteral(PROGRAM_FOLDER "/drovash-practice"),
                   {QStringLiteral("--hands"), QStringLiteral("1"), QStringLiteral("--autoplay"),
                    QStringLiteral("--user"), QStringLiteral("ann")});
    ASSERT_TRUE(launcher.waitForFinished(180000)) << launcher.readAllStandardError().data();
    const QByteArray out = launcher.readAllStandardOutput();
    EXPECT_EQ(launcher.exitCode(), 0) << out.data() << launcher.readAllStandardError().data();
    EXPECT_TRUE(out.contains("ann is at the table")) << out.data();
    EXPECT_TRUE(out.contains("hand 1 settled")) << out.data();
    // Its working folder went with it.
    EXPECT_TRUE(
        QDir(temporary.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace
