/*
 * Runs kelvra-server as a child process on a random loopback port, retrying until its standard
 * output reports that it is listening, and reads that same output for the video relay's port.
 * Output keeps everything printed so far, and both Start and VideoPort read through it, so their
 * checks see the whole history of the current run.
 */
#include "server_process.h"

#include "support/wait.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace drovash::testing {

ServerProcess::~ServerProcess() {
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(3000))
            process_.kill();
    }
}

// Reading drains the process's buffer, so the bytes are kept in output_ and every call returns all
// of the output since the last start.
QByteArray ServerProcess::Output() {
    output_ += process_.readAllStandardOutput();
    return output_;
}

std::uint16_t ServerProcess::VideoPort() {
    static const QByteArray Said = "video relay on ";
    const QByteArray output = Output();
    const qsizetype at = output.indexOf(Said);
    if (at < 0)
        return 0;
    const qsizetype end = output.indexOf('\n', at);
    const QByteArray where = output.mid(at + Said.size(), end < 0 ? -1 : end - at - Said.size());
    return static_cast<std::uint16_t>(where.mid(where.lastIndexOf(':') + 1).trimmed().toUInt());
}

bool ServerProcess::Start(QStringList options) {
    if (!options.contains(QStringLiteral("--video-port")))
        options << QStringLiteral("--video-port") << QStringLiteral("0");
    const QString program =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/kelvra-server");
    for (int attempt = 0; attempt < 20; ++attempt) {
        // 20000 plus a value below 12000 keeps every port in 20000 to 31999.
        port_ = static_cast<std::uint16_t>(20000 + QRandomGenerator::global()->bounded(12000));
        // Cleared so that an earlier attempt's output cannot count as this one listening.
        output_.clear();
        process_.start(program, QStringList{QStringLiteral("--listen"),
                                            QStringLiteral("127.0.0.1:%1").arg(port_)} +
                                    options);
        if (!process_.waitForStarted(5000))
            return false;
        WaitUntil([&] {
            return Output().contains("listening on") || process_.state() == QProcess::NotRunning;
        });
        if (Output().contains("listening on"))
            return true;
        process_.waitForFinished(1000); // the port was taken: try another
    }
    return false;
}

} // namespace drovash::testing
