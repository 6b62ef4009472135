/*
 * Runs the built programs as child processes with no display and checks their command lines. It
 * covers the help and version answers of each program and the exit status 2, with usage on the
 * error output, for an unknown option. It checks that the hall's exit status follows the client it
 * launched, and that the client and hall refuse a socket folder others can enter. RunProgram
 * collects the exit code and both outputs, and gives -1 on a timeout or an abnormal exit.
 */
#include "drovash/version.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Stays -1 when the program timed out or did not exit normally.
struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program of the build with no display at all, as a terminal without
// a desktop would.
Finished RunProgram(const QString &name, const QStringList &arguments,
                    const QProcessEnvironment &extra = {}) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With the display variables removed, a program that tries to open a window finds no display.
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(variable));
    // Extra variables are added after the removals, so a caller can set QT_QPA_PLATFORM again, as
    // the offscreen tests do.
    environment.insert(extra);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PROGRAM_FOLDER "/") + name, arguments);
    Finished run;
    // After 20 seconds the program is killed and waited for, and the result keeps exit code -1 and
    // empty outputs.
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.out = program.readAllStandardOutput();
    run.err = program.readAllStandardError();
    return run;
}

TEST(ProgramCommandLines, HelpAndVersionAnswerWithoutADisplayAndAWrongOptionIsRefused) {
    for (const char *name : {"drovash", "kelvra-server", "hall", "drovash-practice"}) {
        SCOPED_TRACE(name);
        const QString program = QString::fromLatin1(name);
        for (const char *help : {"--help", "-h"}) {
            const Finished run = RunProgram(program, {QString::fromLatin1(help)});
            EXPECT_EQ(run.exitCode, 0);
            // The usage line starts with the program's own name followed by a space.
            EXPECT_TRUE(run.out.startsWith("usage: " + QByteArray(name) + " ")) << run.out.data();
        }
        const Finished version = RunProgram(program, {QStringLiteral("--version")});
        EXPECT_EQ(version.exitCode, 0);
        // The version output is exactly the name, a space, the build's version string and a
        // newline.
        EXPECT_EQ(version.out.toStdString(), std::string(name) + " " DROVASH_VERSION "\n");
    }
    // The client's command line is its launch line; the others refuse what
    // they do not know, with the usage on the error output.
    for (const char *name : {"kelvra-server", "hall", "drovash-practice"}) {
        SCOPED_TRACE(name);
        const Finished run =
            RunProgram(QString::fromLatin1(name), {QStringLiteral("--no-such-option")});
        // An unknown option exits with status 2 and writes nothing to standard output.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains("usage: " + QByteArray(name))) << run.err.data();
    }
}

TEST(ProgramCommandLines, TheHallEndsWithTheClientItStartedAndItsStatus) {
    QTemporaryDir runtime;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString crashing = runtime.filePath(QStringLiteral("crashing-client"));
    QFile script(crashing);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script kills itself with SIGSEGV, which gives a crashing client.
    script.write("#!/bin/sh\nkill -SEGV $$\n");
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    const struct {
        QString client;
        int hallStatus;
    } cases[] = {
        {QStringLiteral("/bin/true"), 0}, {QStringLiteral("/bin/false"), 1}, {crashing, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.client.toStdString());
        const Finished run =
            RunProgram(QStringLiteral("hall"),
                       {QStringLiteral("--client"), c.client, QStringLiteral("--launch"),
                        QStringLiteral("--quit-with-client")},
                       environment);
        EXPECT_EQ(run.exitCode, c.hallStatus) << run.err.data();
    }
}

TEST(ProgramCommandLines, TheClientAndTheHallRefuseAHallSocketFolderOthersMayEnter) {
    QTemporaryDir folder;
    // Owner gets all rights and others get read and search; the group gets none.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner | QFile::ReadOther |
                                                         QFile::ExeOther));
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("QUENMERE_SOCKET_DIR"), folder.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString launchLine =
        QStringLiteral("alice$0123456789abcdef0123456789abcdef$127.0.0.1$4000$room$0$$0$$$0$"
                       "Quenmere$$");
    for (const auto &[name, arguments] :
         {std::pair{QStringLiteral("drovash"), QStringList{launchLine}},
          std::pair{QStringLiteral("hall"), QStringList{QStringLiteral("--launch")}}}) {
        SCOPED_TRACE(name.toStdString());
        const Finished run = RunProgram(name, arguments, environment);
        EXPECT_EQ(run.exitCode, 1);
        // The error names the refused folder's path.
        EXPECT_TRUE(run.err.contains(folder.path().toLocal8Bit() + " is open to other users"))
            << run.err.data();
        EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "no lock, no socket";
    }
}

} // namespace
