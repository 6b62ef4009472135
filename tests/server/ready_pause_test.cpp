// After a settlement the computer players say they are ready only after a
// pause a person would take: two ready opponents start the next hand on the
// client's table and wipe the revealed cards and the result off the screen.

#include "protocol/outbound_frames.h"
#include "server/server_frames.h"
#include "server/table_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace drovash::server {
namespace {

constexpr ConnectionId kAlice = 1;

// Keeps every frame the engine sends, whatever the connection, in one list in order, so Count and
// the test see the person's and the computers' frames together.
class FrameLog : public TableOutput {
public:
    void Send(ConnectionId, const Frame &frame) override { frames.push_back(frame); }
    void Close(ConnectionId) override {}
    void Log(const std::string &line) override { lines.push_back(line); }

    int Count(std::uint8_t command) const {
        int n = 0;
        for (const Frame &f : frames)
            n += CommandOf(f) == command ? 1 : 0;
        return n;
    }
    std::vector<Frame> frames;
    std::vector<std::string> lines;
};

// minMs and maxMs go straight into the table options as the range of the computers' ready pause.
struct ReadyPauseCase {
    const char *name;
    int minMs;
    int maxMs;
    std::optional<int> personReadyAtMs; // after the settlement; nullopt: the person waits
    int earliestMs;                     // no computer is ready sooner than this
    int latestMs;                       // both are ready by then
};

class ReadyPauseTest : public ::testing::TestWithParam<ReadyPauseCase> {};

TEST_P(ReadyPauseTest, ComputersReadyAfterAPauseOrWithThePerson) {
    const ReadyPauseCase &c = GetParam();
    TableOptions options;
    options.computerPlayers = 2;
    options.turnSeconds = 0; // the server plays the person's turns too
    options.graceSeconds = 0;
    options.thinkMs = 0;
    options.readyPauseMinMs = c.minMs;
    options.readyPauseMaxMs = c.maxMs;
    FrameLog out;
    std::int64_t now = 1000;
    TableEngine engine(options, out, now);
    // Logging in and saying ready starts the hand, and with every clock at zero the engine settles
    // it inside these two calls.
    engine.Received(kAlice, *BuildLoginFrame("alice", "0123456789abcdef0123456789ABCDEF"), now);
    engine.Received(kAlice, BuildReadyFrame(1), now);
    ASSERT_EQ(engine.HandsSettled(), 1) << "with no clocks the hand plays out at once";
    ASSERT_EQ(out.Count(ServerCommand::Settlement), 1);
    const auto settlement = std::find_if(out.frames.begin(), out.frames.end(), [](const Frame &f) {
        return CommandOf(f) == ServerCommand::Settlement;
    });
    // Only PlayerReady frames from the settlement on are counted, so readiness from before the
    // hand does not count.
    const auto settledAt = static_cast<std::size_t>(settlement - out.frames.begin());
    const auto computersReady = [&] {
        return static_cast<int>(std::count_if(
            out.frames.begin() + static_cast<std::ptrdiff_t>(settledAt), out.frames.end(),
            [](const Frame &f) { return CommandOf(f) == ServerCommand::PlayerReady; }));
    };
    const std::int64_t settled = now;
    int firstAt = -1;
    int bothAt = -1;
    // Steps the clock 50 ms at a time from the settlement and runs up to 1000 ms past latestMs, so
    // a late start fails the upper bound instead of going unseen.
    for (int ms = 0; ms <= c.latestMs + 1000 && bothAt < 0; ms += 50) {
        now = settled + ms;
        // At the person's chosen moment, their ready frame is sent in place of that step's tick.
        if (c.personReadyAtMs && ms == *c.personReadyAtMs)
            engine.Received(kAlice, BuildReadyFrame(1), now);
        else
            engine.Tick(now);
        // Once sent, the person's own PlayerReady frame is among those counted, so one is taken
        // off from then on; in "person ready first", three frames at 1500 ms mean two computers.
        const int ready = computersReady() - (c.personReadyAtMs && ms >= *c.personReadyAtMs);
        if (ready >= 1 && firstAt < 0)
            firstAt = ms;
        // A hand already running counts as both computers ready.
        if (ready >= 2 || engine.HandRunning())
            bothAt = ms;
    }
    // In "person ready first" both bounds are 1500 ms, so the computers must follow the person at
    // once instead of waiting out the 4000 to 8000 ms pause.
    EXPECT_GE(firstAt, c.earliestMs) << c.name;
    EXPECT_GE(bothAt, 0) << c.name;
    EXPECT_LE(bothAt, c.latestMs) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadyPauseTest,
    ::testing::Values(ReadyPauseCase{"person reads on", 4000, 8000, std::nullopt, 4000, 8000},
                      ReadyPauseCase{"a fixed pause", 3000, 3000, std::nullopt, 3000, 3000},
                      ReadyPauseCase{"person ready first", 4000, 8000, 1500, 1500, 1500},
                      ReadyPauseCase{"no pause asked", 0, 0, std::nullopt, 0, 0}),
    [](const auto &info) {
        // gtest parameter names may hold only letters, digits and underscores, so the spaces in
        // each case name become underscores.
        std::string name = info.param.name;
        for (char &ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

} // namespace
} // namespace drovash::server
