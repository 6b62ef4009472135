#include "support/table_harness.h"

#include "net/connection.h"
#include "net/rings.h"
#include "net/table_timer.h"
#include "protocol/hall_socket.h"
#include "shell/table_exits.h"
#include "table/reset.h"
#include "table/table_pause.h"

#include "store/hand_record.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QLocalSocket>
#include <QWidget>

#include <algorithm>
#include <string_view>
#include <vector>

namespace drovash::fuzz {
namespace {

constexpr auto LaunchLine =
    "fuzz$0123456789abcdef0123456789abcdef$127.0.0.1$4000$room$0$$0$$$0$Quenmere$$";
// Enough for the connect wait and the login; more would only add work.
constexpr int StartTicks = 3;
// A pause or a flight that has not ended after this many firings never will.
constexpr int MostFirings = 64;

TableHarness *instance = nullptr;

// Fires a timer of the table as its QTimer would, until it stops.
void FireWhileActive(Table &table, TableTimer &timer) {
    for (int i = 0; i < MostFirings && timer.IsActive() && !table.Ended(); ++i)
        table.Guarded([&] { timer.Fire(); });
}

// Windows stay off the screen: painting the whole table after every input
// would cost more than the input. DrawNow paints them on purpose instead.
void KeepOffScreen() {
    for (QWidget *window : QApplication::topLevelWidgets()) {
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->setUpdatesEnabled(false);
    }
}

} // namespace

TableHarness &TableHarness::Make(int *argc, char ***argv) {
    // One table lives through every input and keeps what it built (pictures,
    // fonts, list items), so most inputs end with more memory in use than
    // they began with; a leak search after each would scan the whole heap.
    // Leaks are still searched for once, at exit. A -detect_leaks given on
    // the command line wins.
    static std::vector<char *> arguments(*argv, *argv + *argc);
    static char noLeakSearch[] = "-detect_leaks=0";
    if (std::none_of(arguments.begin(), arguments.end(), [](const char *argument) {
            return std::string_view(argument).starts_with("-detect_leaks=");
        })) {
        // Appended, so the smoke driver's own arguments keep their places.
        arguments.push_back(noLeakSearch);
        *argc += 1;
    }
    arguments.push_back(nullptr);
    *argv = arguments.data();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    // Both live until the process ends: torn down at exit, the windows would
    // outlive the application object.
    new QApplication(*argc, *argv);
    instance = new TableHarness;
    return *instance;
}

TableHarness &TableHarness::Get() {
    return *instance;
}

TableHarness::TableHarness() {
    hall_.listen(HallSocketPath(dir_.path(), QStringLiteral("Quenmere")));
    QObject::connect(&hall_, &QLocalServer::newConnection, [this] { AcceptHall(); });
    Build();
}

void TableHarness::AcceptHall() {
    while (QLocalSocket *client = hall_.nextPendingConnection()) {
        hallClient_ = client;
        QObject::connect(client, &QLocalSocket::readyRead, client,
                         [this, client] { toHall_.append(client->readAll()); });
    }
}

void TableHarness::Build() {
    TableOptions options;
    options.hallDir = dir_.path();
    options.recordFolder = dir_.path();
    options.phraseFolder = dir_.path();
    options.photoFolder = dir_.path();
    options.singleInstance = false;
    options.manualTimers = true;
    options.clock = &clock_;
    options.socket = &socket_;
    options.videoSocket = &video_;
    options.videoSource = CaptureSource::TestPattern;
    options.screen = QSize(1280, 1024);
    options.showWarning = [](const QString &) {};
    options.showMessage = [](const QString &) {};
    options.terminate = [] {};
    table_ = std::make_unique<Table>(options);
    KeepOffScreen();
    table_->Start(QString::fromLatin1(LaunchLine));
}

void TableHarness::Reset() {
    Table &table = *table_;
    KeepOffScreen();
    // What the last input left under way ends first: a pause's follow-up and
    // a deal's flight may hold the pump, and an ended table would never run
    // them. Each may end the table again, so the table is reopened each time.
    for (int round = 0; round < 3; ++round) {
        table.exits().Reopen();
        FireWhileActive(table, table.pause().timer);
        FireWhileActive(table, table.trmMovePai());
    }
    table.exits().Reopen();
    if (table.pump().Held())
        table.pump().Hold(false);
    // The table handed back as every exit leaves it, then started afresh.
    table.exits().CloseTable();
    ClearTable(table.context());
    // A new table's lists are empty; left to grow, laying them out would
    // cost more with every input.
    for (QWidget *window : QApplication::topLevelWidgets())
        for (QListWidget *list : window->findChildren<QListWidget *>())
            list->clear();
    // Likewise the hand record, which every settlement adds to.
    QFile::remove(HandRecordFile(dir_.path()));
    socket_.sent.clear();
    Settle();
    toHall_.clear();
    table.Start(QString::fromLatin1(LaunchLine));
    socket_.Accept();
    Run(StartTicks);
}

void TableHarness::FromServer(QByteArrayView bytes) {
    socket_.Deliver(bytes);
}

void TableHarness::FromHall(QByteArrayView bytes) {
    if (!hallClient_)
        return;
    hallClient_->write(bytes.data(), bytes.size());
    hallClient_->flush();
    // The local socket hands the bytes over at once; one pass of events
    // reads them on the table's side.
    Settle();
}

void TableHarness::DrawNow() {
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible()) {
            window->setUpdatesEnabled(true);
            window->grab();
            window->setUpdatesEnabled(false);
        }
}

void TableHarness::Settle() {
    QCoreApplication::processEvents();
}

void TableHarness::Run(int ticks) {
    Table &table = *table_;
    for (int i = 0; i < ticks && !table.Ended(); ++i) {
        clock_.Advance(1);
        const Rings &rings = table.connection().rings;
        const std::int32_t read = rings.RecvRead, write = rings.RecvWrite;
        table.Tick();
        // A dispatched frame moves the read index on by one frame; a cleared
        // ring moves both indexes back, and is not counted.
        if (rings.RecvWrite == write &&
            (rings.RecvRead - read + RingSize) % RingSize == static_cast<std::int32_t>(FrameSize))
            ++dispatched_;
        FireWhileActive(table, table.pause().timer);
        FireWhileActive(table, table.trmMovePai());
    }
}

} // namespace drovash::fuzz

// Fontconfig keeps its caches for the process's life; LeakSanitizer would
// report them after the first input that draws text.
extern "C" const char *__lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

// ASan fills every new block with a pattern, which only helps to spot reads
// of uninitialised memory it cannot report anyway; the table allocates
// enough for the filling to show in the profile. Its quarantine of freed
// blocks (256 MB by default) is what made a long run's memory climb past
// half a gigabyte; 32 MB still holds everything freed over many inputs, so
// a use after free within an input or across a reset is still caught.
extern "C" const char *__asan_default_options() {
    return "max_malloc_fill_size=0:quarantine_size_mb=32";
}
