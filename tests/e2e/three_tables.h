#pragma once
// Up to three clients in one process at kelvra-server, each with its own
// hall, as alice, bob and carol.

#include "server_process.h"
#include "support/table_fixture.h"

#include <functional>
#include <memory>
#include <vector>

namespace drovash::testing {

struct ThreeTables {
    ServerProcess server;
    std::vector<std::unique_ptr<TableFixture>> tables;

    // Starts the server with `options`, then `clients` tables; `prepare` may
    // change a fixture before its table starts.
    bool Launch(const QStringList &options, int clients = 3, bool autoPlay = false,
                const std::function<void(TableFixture &)> &prepare = {}) {
        if (!server.Start(options))
            return false;
        const QString users[] = {u"alice"_qs, u"bob"_qs, u"carol"_qs};
        for (int i = 0; i < clients; ++i) {
            tables.push_back(std::make_unique<TableFixture>(u"Quenmere"_qs, autoPlay));
            if (prepare)
                prepare(*tables.back());
            if (!tables.back()->table->Start(
                    LaunchLineFor(server.Port(), u"0"_qs, u"0"_qs, u"Quenmere"_qs, users[i])))
                return false;
        }
        return true;
    }
    // Launches and waits until every table shows three players.
    bool Seat(const QStringList &options, int clients = 3) {
        return Launch(options, clients) && TickAllUntil([&] {
                   for (auto &t : tables)
                       if (t->table->state.PlayerCount != 3)
                           return false;
                   return true;
               });
    }
    Table &At(int i) { return *tables[static_cast<std::size_t>(i)]->table; }

    // Every table ticks in turn and each one's pauses end as they come;
    // `eachRound` runs after every tick.
    bool TickAllUntil(const std::function<bool()> &condition, int rounds = 6000,
                      const std::function<void()> &eachRound = {}) {
        for (int round = 0; round < rounds; ++round) {
            if (condition())
                return true;
            TableFixture &t = *tables[static_cast<std::size_t>(round) % tables.size()];
            if (t.table->pause().Running())
                t.table->pause().timer.Fire();
            t.Ticks(1);
            if (eachRound)
                eachRound();
        }
        return condition();
    }
};

} // namespace drovash::testing
