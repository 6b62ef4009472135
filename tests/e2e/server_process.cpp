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

QByteArray ServerProcess::Output() {
    output_ += process_.readAllStandardOutput();
    return output_;
}

bool ServerProcess::Start(const QStringList &options) {
    const QString program =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/kelvra-server");
    for (int attempt = 0; attempt < 20; ++attempt) {
        port_ = static_cast<std::uint16_t>(20000 + QRandomGenerator::global()->bounded(12000));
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
