// The practice table in the desktop sessions players run: natively on a
// Wayland compositor and through its X server, with the sound going to the
// session's sound server.

#include "support/desktop_session.h"
#include "support/wait.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace drovash::testing {
namespace {

// The sound server's streams, from the session's own tool.
QByteArray SoundStreams(const DesktopSession &session) {
    QProcess pactl;
    pactl.setProcessEnvironment(session.Environment());
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    pactl.waitForFinished(30000);
    return pactl.readAllStandardOutput();
}

TEST(DesktopSessions, APracticeHandPlaysOnWaylandAndThroughItsXServerWithItsSoundHeard) {
    const struct {
        const char *name;
        bool xwayland;
    } sessions[] = {{"Wayland", false}, {"XWayland", true}};
    for (const auto &kind : sessions) {
        SCOPED_TRACE(kind.name);
        const DesktopSession::Options options{.xwayland = kind.xwayland, .sound = true};
        if (const QString missing = DesktopSession::Missing(options); !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
        DesktopSession session(options);
        ASSERT_TRUE(session.Start()) << session.Error().toStdString();

        // The sound server tells of each new stream as it comes.
        QProcess streams;
        streams.setProcessEnvironment(session.Environment());
        streams.start(QStringLiteral("pactl"), {QStringLiteral("subscribe")});
        ASSERT_TRUE(streams.waitForStarted());

        QTemporaryDir temporary;
        QProcessEnvironment environment = session.Environment();
        environment.insert(QStringLiteral("TMPDIR"), temporary.path());
        environment.insert(QStringLiteral("DROVASH_VIDEO_SOURCE"), QStringLiteral("test-pattern"));
        environment.insert(QStringLiteral("DROVASH_OPERATOR_SITE"), QString());
        if (kind.xwayland)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QProcess launcher;
        launcher.setProcessEnvironment(environment);
        launcher.start(
            QStringLiteral(PROGRAM_FOLDER "/drovash-practice"),
            {QStringLiteral("--hands"), QStringLiteral("1"), QStringLiteral("--autoplay")});

        // While the hand plays, the client's stream reaches the server.
        QByteArray events, heard;
        WaitUntil(
            [&] {
                events += streams.readAllStandardOutput();
                if (heard.isEmpty() && events.contains("'new' on sink-input"))
                    heard = SoundStreams(session);
                return launcher.state() == QProcess::NotRunning;
            },
            240000);
        ASSERT_EQ(launcher.state(), QProcess::NotRunning);
        const QByteArray out = launcher.readAllStandardOutput();
        const QByteArray err = launcher.readAllStandardError();
        EXPECT_EQ(launcher.exitCode(), 0) << out.data() << err.data();
        EXPECT_TRUE(out.contains("hand 1 settled")) << out.data() << err.data();
        EXPECT_TRUE(heard.contains("application.process.binary = \"drovash\""))
            << "streams: " << heard.data() << "\nevents: " << events.data();
        streams.kill();
        streams.waitForFinished();
    }
}

} // namespace
} // namespace drovash::testing
