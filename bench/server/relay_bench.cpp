// Video through the relay on loopback: two players seated at an in-process
// table, linked by the relay, one sending 12 KB frames (about a 320x240
// picture) to the other. Prints what the receiver got per second at the
// camera's 10 frames per second, then as fast as the sender's queue allows.
//   bench_video_relay [SECONDS]

#include "protocol/outbound_frames.h"
#include "server/table_server.h"
#include "server/video_relay.h"
#include "video/relay_socket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using namespace drovash;

// Both players present this same token, first in the table login and then in the video login.
const QByteArray kToken = "0123456789abcdef0123456789ABCDEF";

// Pumps Qt events until the condition holds, each turn waiting at most 10 ms for events to arrive.
void RunUntil(const std::function<bool()> &done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

// Connects to the table, waiting up to 5000 ms, then writes one whole login frame of FrameSize
// bytes.
std::unique_ptr<QTcpSocket> SitDown(std::uint16_t port, const char *account) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost("127.0.0.1", port);
    socket->waitForConnected(5000);
    const Frame login = *BuildLoginFrame(account, kToken.toStdString());
    socket->write(reinterpret_cast<const char *>(login.data()), FrameSize);
    return socket;
}

// Logs an account in to the relay and returns only after the relay reports kVideoLoggedIn.
std::unique_ptr<RelaySocket> VideoOf(std::uint16_t port, const QString &account) {
    auto video = std::make_unique<RelaySocket>();
    video->SetVideoServerHost("127.0.0.1");
    video->SetVideoServerPort(port);
    video->SetPeerSlots(2);
    int state = 0;
    // The lambda writes to the local state variable, so the connection is dropped before this
    // function returns.
    const auto watch = QObject::connect(video.get(), &P2PSocket::ServerStateChanged,
                                        [&state](int s) { state = s; });
    video->VideoLogin(account, kToken);
    RunUntil([&] { return state == kVideoLoggedIn; });
    QObject::disconnect(watch);
    return video;
}

// Running totals of what the receiver got; Run resets them before each measurement.
struct Received {
    long frames = 0;
    long bytes = 0;
};

// Sends for `seconds`, one frame per `periodMs` (0: a few each turn of the loop).
void Run(const char *name, RelaySocket &sender, Received &got, const server::VideoRelay &relay,
         int periodMs, double seconds) {
    // 12 × 1024 gives 12288 bytes per frame.
    const QByteArray frame(12 * 1024, 'f');
    got = {};
    // Drops at the relay and at the sender are counted from here, so the printed figure covers
    // only this run.
    const int droppedBefore = relay.FramesDropped() + sender.FramesDropped();
    QElapsedTimer clock;
    clock.start();
    QTimer pace;
    long sent = 0;
    QObject::connect(&pace, &QTimer::timeout, [&] {
        // With a period the timer sends one frame per timeout; with 0 it fires on every turn of
        // the event loop and sends 8 each time.
        for (int i = 0; i < (periodMs > 0 ? 1 : 8); ++i, ++sent)
            sender.SendFrame(frame, 1);
    });
    pace.start(periodMs);
    RunUntil([&] { return clock.elapsed() >= static_cast<qint64>(seconds * 1000); });
    pace.stop();
    const double elapsed = static_cast<double>(clock.elapsed()) / 1000.0;
    // The rates divide by the measured time, so a 10 fps run of 5 s with 50 frames sent prints
    // 10.0 offered.
    std::printf("%-22s offered %8.1f frames/s  received %6.1f frames/s  %8.1f kB/s  dropped %d\n",
                name, static_cast<double>(sent) / elapsed,
                static_cast<double>(got.frames) / elapsed,
                static_cast<double>(got.bytes) / elapsed / 1024.0,
                relay.FramesDropped() + sender.FramesDropped() - droppedBefore);
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    // With no argument each run lasts 5 seconds.
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    server::TableOptions options;
    options.computerPlayers = 1;
    server::TableServer table(options);
    server::VideoRelay relay(table.Engine());
    // Every change in seating is passed on to the relay, which works from the engine's seats.
    table.SeatingChanged = [&] { relay.SeatsChanged(); };
    // Port 0 lets the system choose a free port; Port() reads it back later.
    table.Listen(QHostAddress::LocalHost, 0);
    relay.Listen(QHostAddress::LocalHost, 0);

    const auto aliceSeat = SitDown(table.Port(), "alice");
    const auto bobSeat = SitDown(table.Port(), "bob");
    // Waiting until seats 0 and 1 have profiles ensures both logins were handled before the video
    // logins.
    RunUntil([&] { return table.Engine().ProfileAt(0) && table.Engine().ProfileAt(1); });
    const auto alice = VideoOf(relay.Port(), "alice");
    const auto bob = VideoOf(relay.Port(), "bob");
    // Alice asks for bob in slot 1, and the runs start only once that slot reports at least
    // kPeerLinked.
    alice->ConnectPeer("bob", 1);
    RunUntil([&] { return alice->PeerState(1) >= kPeerLinked; });

    Received got;
    // This one connection serves both runs, because Run resets the counts instead of reconnecting.
    QObject::connect(bob.get(), &P2PSocket::FrameArrived, [&got](int, const QByteArray &frame) {
        ++got.frames;
        got.bytes += frame.size();
    });
    Run("10 fps camera", *alice, got, relay, 100, seconds);
    // The second run starts right after the first, on the same link and the same counters.
    Run("as fast as it goes", *alice, got, relay, 0, seconds);
    std::printf("most queued for one reader at the relay: %lld bytes\n",
                static_cast<long long>(relay.MostQueued()));
    return 0;
}
