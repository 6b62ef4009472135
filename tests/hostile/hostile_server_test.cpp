// The real client binary against a hostile table server: after an admitted
// login the server sends random frames in short bursts with gaps. The client
// must never crash, never stop answering, and end only in order (exit code 0,
// as when the table says it has left or its receive ring fills); after an
// orderly end a new client takes the seat until the time is over.
//   DROVASH_HOSTILE_SECONDS  run time (default 60)
//   DROVASH_HOSTILE_SEED     replays a run (the seed is printed)

#include "hostile/client_under_fire.h"
#include "hostile/hostile_frames.h"
#include "hostile/hostile_table_server.h"
#include "protocol/hall_messages.h"
#include "support/wait.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <deque>
#include <iostream>
#include <memory>
#include <random>

namespace drovash::testing {
namespace {

// The client answers the hall's state query at once and sends a keep-alive
// every 5 s while no hand runs; this long without either is a hang.
constexpr qint64 HangMs = 15000;
constexpr qint64 StateQueryEveryMs = 1000;
// After a dropped connection the hall orders a fresh login now and then; a
// client that never comes back is replaced.
constexpr qint64 ReconnectOrderAfterMs = 1000;
constexpr qint64 ReconnectOrderEveryMs = 3000;
constexpr qint64 GiveUpOnReconnectMs = 20000;
// Small bursts with gaps: the client reads between arrivals, about twenty
// frames a second, and a steady stream would fill its ring on purpose.
constexpr int MostFramesPerBurst = 3;
constexpr int ShortestGapMs = 20;
constexpr int LongestGapMs = 250;

std::uint64_t SeedFromEnvironment() {
    bool ok = false;
    const qulonglong seed = qEnvironmentVariable("DROVASH_HOSTILE_SEED").toULongLong(&ok);
    return ok ? seed : (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
}

qint64 RunMs() {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("DROVASH_HOSTILE_SECONDS", &ok);
    return (ok && seconds > 0 ? seconds : 60) * qint64{1000};
}

QByteArray Describe(HostileTableServer &server, ClientUnderFire &client, std::uint64_t seed) {
    QByteArray text = "seed " + QByteArray::number(seed) + "; last frames sent (hex):\n";
    for (const Frame &frame : server.Recent())
        text += "  " + FrameHex(frame) + "\n";
    return text + "client output:\n" + client.Output().right(4000);
}

struct Tally {
    int clients = 0;
    int orderlyEnds = 0;
    int givenUp = 0;
    int reconnectOrders = 0;
};

TEST(HostileServer, ClientNeverCrashesNorHangsAndEndsOnlyInOrder) {
    const std::uint64_t seed = SeedFromEnvironment();
    std::cout << "hostile server: seed " << seed << " (replay with DROVASH_HOSTILE_SEED=" << seed
              << ")" << std::endl;
    HostileTableServer server;
    ASSERT_NE(server.Port(), 0);
    HostileFrames frames(seed);
    const std::vector<Frame> fixedCases = FixedHostileFrames();
    std::deque<Frame> fixed(fixedCases.begin(), fixedCases.end());

    std::unique_ptr<ClientUnderFire> client;
    Tally tally;
    QElapsedTimer clock;
    clock.start();
    qint64 lastSign = 0, nextQuery = 0, nextBurst = 0, nextReconnect = 0, droppedSince = -1;
    std::size_t hallHeard = 0;
    int keepAlives = 0;

    while (clock.elapsed() < RunMs()) {
        const qint64 now = clock.elapsed();
        if (!client) {
            client = std::make_unique<ClientUnderFire>(server.Port());
            ++tally.clients;
            lastSign = nextQuery = now;
            droppedSince = -1;
            hallHeard = 0;
        }
        server.Poll();
        if (server.KeepAlives() != keepAlives || client->HallRecordsHeard() != hallHeard) {
            keepAlives = server.KeepAlives();
            hallHeard = client->HallRecordsHeard();
            lastSign = now;
        }
        if (!client->Running()) {
            if (!client->EndedInOrder()) {
                ADD_FAILURE() << "the client " << client->HowItEnded().toStdString() << "\n"
                              << Describe(server, *client, seed).toStdString();
                return;
            }
            ++tally.orderlyEnds;
            if (qEnvironmentVariableIsSet("DROVASH_HOSTILE_VERBOSE"))
                std::cout << "orderly end after:\n"
                          << Describe(server, *client, seed).right(3000).toStdString() << std::endl;
            client.reset();
            server.Drop();
            continue;
        }
        if (now - lastSign > HangMs) {
            ADD_FAILURE() << "the client stopped answering the hall and sending keep-alives\n"
                          << Describe(server, *client, seed).toStdString();
            return;
        }
        if (now >= nextQuery) {
            client->SendHallOrder(HallMessage::InHand); // the hall's state query
            nextQuery = now + StateQueryEveryMs;
        }
        if (server.Admitted()) {
            droppedSince = -1;
            if (now >= nextBurst) {
                for (int n = 1 + frames.Below(MostFramesPerBurst); n > 0; --n) {
                    if (!fixed.empty()) {
                        server.Send(fixed.front());
                        fixed.pop_front();
                    } else {
                        server.Send(frames.Next());
                    }
                }
                nextBurst = now + ShortestGapMs + frames.Below(LongestGapMs - ShortestGapMs);
            }
        } else {
            if (droppedSince < 0)
                droppedSince = now;
            if (now - droppedSince > ReconnectOrderAfterMs && now >= nextReconnect) {
                client->SendHallOrder(HallMessage::Reconnect);
                ++tally.reconnectOrders;
                nextReconnect = now + ReconnectOrderEveryMs;
            }
            if (now - droppedSince > GiveUpOnReconnectMs) {
                ++tally.givenUp;
                client.reset();
                server.Drop();
                continue;
            }
        }
        WaitUntil([] { return false; }, 5);
    }
    std::cout << "hostile server: " << server.Sent() << " frames to " << tally.clients
              << " clients over " << server.Connections() << " connections; " << tally.orderlyEnds
              << " orderly ends, " << tally.reconnectOrders << " reconnect orders, "
              << tally.givenUp << " clients that never came back, " << server.KeepAlives()
              << " keep-alives" << std::endl;
    EXPECT_GT(server.Sent(), 0);
}

} // namespace
} // namespace drovash::testing
