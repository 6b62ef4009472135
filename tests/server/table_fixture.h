/*
 * Builds a TableServer whose clock reads nowMs_, so time on the server moves only when a test
 * calls Advance, and keeps the scripted players and every server log line for the test to inspect.
 * Open must run first, because Join, JoinBySeat and Advance all go through server_. Each Join
 * opens a connection, sends a login and waits for a frame with command 18. JoinBySeat then waits
 * for a seat and files the player under it. Players are owned by players_, so the references Join
 * returns stay valid until the fixture is destroyed.
 */
#pragma once
// A table server on loopback with a clock the test steps by hand, and the
// scripted players that sit at it.

#include "server/scripted_player.h"
#include "server/server_frames.h"
#include "server/table_server.h"
#include "support/frame_server.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace drovash::server {

class ServerTableTest : public ::testing::Test {
protected:
    void Open(TableOptions options) {
        // The clock lambda reads nowMs_ through this, so the server sees time change only when
        // Advance changes it.
        server_ = std::make_unique<TableServer>(
            options, [this] { return nowMs_; }, 0);
        // Every line is kept for Logged; setting KELVRA_SERVER_LOG to any value also echoes it to
        // stderr.
        server_->LogLine = [this](const std::string &line) {
            log_.push_back(line);
            if (std::getenv("KELVRA_SERVER_LOG"))
                std::fprintf(stderr, "server: %s\n", line.c_str());
        };
        testing::ListenOnLowPort(server_->Listener());
    }

    ScriptedPlayer &Join(const std::string &account) {
        players_.push_back(std::make_unique<ScriptedPlayer>(server_->Port(), account));
        ScriptedPlayer &p = *players_.back();
        p.SendLogin();
        // A missing reply is recorded as a failure tagged with the account, but the player is
        // still returned so the test can go on.
        EXPECT_TRUE(p.WaitFor(18)) << account;
        return p;
    }

    // Joins each account and lists the players by the seat the table gave them.
    std::array<ScriptedPlayer *, kSeats> JoinBySeat(std::initializer_list<const char *> accounts) {
        std::array<ScriptedPlayer *, kSeats> bySeat{};
        for (const char *account : accounts) {
            ScriptedPlayer &p = Join(account);
            // A player that never gets a seat is left out, and its slot stays null, so callers
            // must check for nullptr.
            EXPECT_TRUE(testing::WaitUntil([&] { return p.Seat() >= 0; })) << account;
            if (p.Seat() >= 0)
                bySeat[static_cast<std::size_t>(p.Seat())] = &p;
        }
        return bySeat;
    }

    // The clock moves first and the tick comes second, so that tick runs with the new time.
    void Advance(std::int64_t ms) {
        nowMs_ += ms;
        server_->Tick();
    }

    // A substring match over every kept line; it is true once any line contains part.
    bool Logged(const std::string &part) const {
        for (const auto &line : log_)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::int64_t nowMs_ = 0;
    std::unique_ptr<TableServer> server_;
    std::vector<std::unique_ptr<ScriptedPlayer>> players_;
    std::vector<std::string> log_;
};

// The turnSeconds of 5 and the adUrl are what the login-reply test reads back. Zero think time
// lets computer seats act without waiting on the clock.
inline TableOptions QuickTable(int computers) {
    TableOptions options;
    options.computerPlayers = computers;
    options.thinkMs = 0;
    options.turnSeconds = 5;
    options.seed = 42;
    options.adUrl = "http://127.0.0.1/ad.html";
    return options;
}

} // namespace drovash::server
