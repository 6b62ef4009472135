// Feeds arbitrary bytes to a logged-in table as if the server sent them, and
// runs the pump until every whole frame was dispatched. The table may end
// (that is a handled outcome); it must never crash or misbehave.

#include "net/game_socket.h"
#include "protocol/frame.h"
#include "protocol/hall_socket.h"
#include "shell/table.h"
#include "state/clock.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace {

struct Harness {
    QTemporaryDir dir;
    QLocalServer hall;
    drovash::ManualClock clock;
    std::unique_ptr<drovash::MemorySocket> socket;
    std::unique_ptr<drovash::Table> table;

    Harness() {
        hall.listen(drovash::HallSocketPath(dir.path(), QStringLiteral("Quenmere")));
        // The hall takes every connection and ignores what it hears.
        QObject::connect(&hall, &QLocalServer::newConnection, [this] {
            while (QLocalSocket *client = hall.nextPendingConnection())
                QObject::connect(client, &QLocalSocket::readyRead, client,
                                 [client] { client->readAll(); });
        });
    }

    drovash::Table &Fresh() {
        QCoreApplication::processEvents();
        if (table && !table->Ended())
            return *table;
        table.reset();
        socket = std::make_unique<drovash::MemorySocket>();
        drovash::TableOptions options;
        options.hallDir = dir.path();
        options.recordFolder = dir.path();
        options.singleInstance = false;
        options.manualTimers = true;
        options.clock = &clock;
        options.socket = socket.get();
        options.screen = QSize(1280, 1024);
        options.showWarning = [](const QString &) {};
        options.showMessage = [](const QString &) {};
        options.terminate = [] {};
        table = std::make_unique<drovash::Table>(options);
        table->Start(QStringLiteral(
            "fuzz$0123456789abcdef0123456789abcdef$127.0.0.1$4000$room$0$$0$$$0$Quenmere$$"));
        socket->Accept();
        for (int i = 0; i < 5; ++i)
            table->Tick();
        return *table;
    }
};

Harness *harness = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Both live until the process ends: torn down at exit, the windows would
    // outlive the application object.
    new QApplication(*argc, *argv);
    harness = new Harness;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    drovash::Table &table = harness->Fresh();
    harness->socket->Deliver(
        QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    const std::size_t frames = size / drovash::FrameSize;
    for (std::size_t i = 0; i < 2 * frames + 3 && !table.Ended(); ++i) {
        harness->clock.Advance(1);
        table.Tick();
    }
    return 0;
}
