// Video end to end: three tables at kelvra-server's relay, each camera filming
// its test pattern ten times a second in real time. Prints what each table
// receives per second from each opponent: frames and bytes.
//   bench_table_stream [SECONDS]

#include "e2e/three_tables.h"
#include "video/p2p_socket.h"
#include "video/table_video.h"
#include "video/test_pattern_capture.h"
#include "video/video_show.h"

#include <QApplication>
#include <QElapsedTimer>

#include <array>
#include <cstdio>
#include <cstdlib>

using namespace drovash;
using namespace drovash::testing;

// Launches three tables against one server, waits until every table shows both opponents' video,
// then films in real time and counts what each receives.
int main(int argc, char **argv) {
    // The platform must be set before QApplication is built for the offscreen choice to apply.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // With no argument the measurement lasts 10 seconds.
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;

    ThreeTables t;
    // The setup lambda runs for each table and sets real video and the server's video port before
    // MakeTable, so the table is built with them.
    const bool started = t.Launch({QStringLiteral("--bots"), QStringLiteral("0")}, 3, false,
                                  [&t](TableFixture &table) {
                                      table.realVideo = true;
                                      table.videoPort = t.server.VideoPort();
                                      table.table = table.MakeTable();
                                  });
    // One film step per table: its clock moves on 0.1 s and the test pattern's frame timer fires,
    // producing one frame.
    const auto film = [&t] {
        for (auto &table : t.tables) {
            table->clock.Advance(0.1);
            static_cast<TestPatternCapture *>(table->table->video().vcap1())->FrameTimer().Fire();
        }
    };
    // True only once every table shows the panes of slots 1 and 2, its two opponents.
    const auto panesShow = [&t] {
        for (int i = 0; i < 3; ++i)
            for (std::size_t v : {1u, 2u})
                if (!t.At(i).video().vshow1[v]->isVisible())
                    return false;
        return true;
    };
    // Filming continues while the tables link, so the panes can appear; if they do not appear
    // within the 20000 limit, the run fails with exit code 1.
    if (!started || !t.TickAllUntil(panesShow, 20000, film)) {
        std::fprintf(stderr, "the tables did not link\n");
        return 1;
    }

    // Indexed as [table][slot]; slot 0 is never counted.
    std::array<std::array<long, 3>, 3> frames{}, bytes{};
    for (int i = 0; i < 3; ++i) {
        // The socket is reached only through a const accessor, and connecting to its signal needs
        // a non-const object.
        auto &socket = const_cast<P2PSocket &>(t.At(i).video().socket());
        QObject::connect(&socket, &P2PSocket::FrameArrived,
                         [&frames, &bytes, i](int slot, const QByteArray &frame) {
                             // Only frames from opponent slots 1 and 2 that carry bytes are
                             // counted.
                             if (slot < 1 || slot > 2 || frame.isEmpty())
                                 return;
                             ++frames[static_cast<std::size_t>(i)][static_cast<std::size_t>(slot)];
                             bytes[static_cast<std::size_t>(i)][static_cast<std::size_t>(slot)] +=
                                 frame.size();
                         });
    }
    QElapsedTimer clock;
    clock.start();
    qint64 nextFrame = 0;
    while (clock.elapsed() < static_cast<qint64>(seconds * 1000)) {
        if (clock.elapsed() >= nextFrame) {
            film();
            // Adding 100 rather than resetting from now keeps ten frames a second on average;
            // after a late turn, the following turns catch up.
            nextFrame += 100;
        }
        // Each turn waits at most 5 ms, so the 100 ms schedule is checked often.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    const double elapsed = static_cast<double>(clock.elapsed()) / 1000.0;
    std::printf("%-6s %-6s %10s %12s\n", "table", "peer", "frames/s", "bytes/s");
    for (int i = 0; i < 3; ++i)
        for (std::size_t slot : {1u, 2u})
            std::printf("%-6s %-6s %10.1f %12.0f\n", qPrintable(t.At(i).state.Player[0].UserId),
                        qPrintable(t.At(i).video().socket().UserID(static_cast<int>(slot))),
                        static_cast<double>(frames[static_cast<std::size_t>(i)][slot]) / elapsed,
                        static_cast<double>(bytes[static_cast<std::size_t>(i)][slot]) / elapsed);
    return 0;
}
