/*
 * Starts the real client binary as a child process, with its own temporary runtime folder, a fake
 * hall listening in that folder, and an environment that makes it headless and silent. The test
 * then watches how the child ends and reads its output. Output gathers across calls and keeps only
 * the newest bytes. The destructor kills a child that is still running, so none outlives the
 * object.
 */
#include "hostile/client_under_fire.h"

#include "support/table_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace drovash::testing {
namespace {

// Output keeps at most the last 16 KiB of what the child printed.
constexpr qsizetype KeptOutputBytes = 16 * 1024;

} // namespace

ClientUnderFire::ClientUnderFire(std::uint16_t serverPort) {
    // The client finds its hall in $XDG_RUNTIME_DIR/quenmere and locks that
    // folder against a second copy, so every run gets a fresh one.
    const QString hallDir = runtime_.filePath(QStringLiteral("quenmere"));
    QDir().mkpath(hallDir);
    // The runtime folder and the hall folder are both limited to the owner before the hall starts
    // in them.
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(hallDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The fake hall is created in the folder before the child starts.
    hall_ = std::make_unique<FakeHall>(hallDir, QStringLiteral("Quenmere"));

    // Starts from the test's own environment, so anything not overridden below is inherited.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    // Points the client at the temporary folder, so it finds the hall folder created above.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    // No operator site (nothing is fetched from outside) and no camera.
    environment.insert(QStringLiteral("DROVASH_OPERATOR_SITE"), QString());
    environment.insert(QStringLiteral("DROVASH_VIDEO_SOURCE"), QStringLiteral("test-pattern"));
    // Removed so that a value set in the test's own environment cannot reach the child.
    environment.remove(QStringLiteral("DROVASH_AUTOPLAY"));
    process_.setProcessEnvironment(environment);
    // Merged channels let Output hold stdout and stderr in the order they arrived.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    const QString program =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/drovash");
    process_.start(program, {LaunchLineFor(serverPort)});
    // Waits up to 10 s. A launch that fails is not reported here; it shows later in EndedInOrder
    // as FailedToStart.
    process_.waitForStarted(10000);
}

ClientUnderFire::~ClientUnderFire() {
    Kill();
}

bool ClientUnderFire::EndedInOrder() const {
    // A process that never started is also not running and reports a normal exit with code 0, so
    // without the FailedToStart check a failed launch would count as orderly.
    return !Running() && process_.error() != QProcess::FailedToStart &&
           process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

QString ClientUnderFire::HowItEnded() const {
    if (Running())
        return QStringLiteral("still running");
    // A crash exit also covers the SIGKILL sent by Kill.
    if (process_.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("killed by a signal (%1)").arg(process_.errorString());
    return QStringLiteral("exit code %1").arg(process_.exitCode());
}

QByteArray ClientUnderFire::Output() {
    output_ += process_.readAll();
    if (output_.size() > KeptOutputBytes)
        output_ = output_.right(KeptOutputBytes);
    return output_;
}

void ClientUnderFire::Kill() {
    if (!Running())
        return;
    process_.kill();
    // Waits up to 5 s for the killed child to be reaped.
    process_.waitForFinished(5000);
}

} // namespace drovash::testing
