#pragma once
// One real table per fuzzing process, offscreen, with stepped time, an
// in-memory game socket and a hall that listens on a local socket. The table
// is built once and brought back to a freshly started table before every
// input, so an input costs only what its own frames and orders cost.

#include "net/game_socket.h"
#include "shell/table.h"
#include "state/clock.h"
#include "video/no_video_link.h"

#include <QByteArray>
#include <QLocalServer>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>

class QLocalSocket;

namespace drovash::fuzz {

class TableHarness {
public:
    // Makes the application (offscreen, silent) and the table; once per process.
    static TableHarness &Make(int *argc, char ***argv);
    static TableHarness &Get();

    Table &table() { return *table_; }
    MemorySocket &socket() { return socket_; }

    // The table as start-up leaves it: connected, its login sent, nothing
    // received yet.
    void Reset();
    // Bytes from the game server, through the socket's receive path.
    void FromServer(QByteArrayView bytes);
    // Bytes from the hall, through the hall socket the table listens on.
    void FromHall(QByteArrayView bytes);
    // Runs the table for `ticks` pump ticks of stepped time, ending any pause
    // and any deal flight on the way; stops early once the table ended.
    void Run(int ticks);
    // The frames the pump dispatched so far, in every input.
    long long Dispatched() const { return dispatched_; }
    // Paints every window that shows, as the screen would.
    void DrawNow();
    // Lets the hall socket's bytes arrive on both sides.
    void Settle();
    // Everything the table wrote to the hall since the last Reset.
    const QByteArray &ToHall() const { return toHall_; }

private:
    TableHarness();
    void Build();
    void AcceptHall();

    QTemporaryDir dir_;
    QLocalServer hall_;
    QPointer<QLocalSocket> hallClient_;
    QByteArray toHall_;
    ManualClock clock_;
    MemorySocket socket_;
    NoVideoLink video_;
    std::unique_ptr<Table> table_;
    long long dispatched_ = 0;
};

} // namespace drovash::fuzz
