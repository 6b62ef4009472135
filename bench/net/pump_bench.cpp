// An idle pump tick: connected, nothing queued, nothing arriving, no countdown.

#include "net/connection.h"
#include "net/hall.h"
#include "net/pump.h"
#include "state/table_state.h"
#include "support/allocation_counter.h"

#include <benchmark/benchmark.h>

namespace drovash {
namespace {

// A hall that is always there and hears nothing.
struct QuietHall final : Hall {
    bool FindHall() override { return true; }
    void PostToHall(std::uint32_t) override {}
    void RestoreHall() override {}
    void MinimizeHall() override {}
};

// A connected pump over an in-memory socket.
struct BenchPump {
    TableState state;
    MemorySocket socket;
    FrameLogFile log;
    QuietHall hall;
    Connection connection{state, socket, log};
    Pump pump{state, connection, hall, /*manualTimer=*/true};
    BenchPump() {
        socket.state = SocketState::Connected;
        pump.DispatchFrame = [](const Frame &) {};
    }
};

void IdlePumpTick(benchmark::State &bench) {
    BenchPump table;
    TableState &state = table.state;
    Pump &pump = table.pump;
    state.LoginOk = true;
    state.TaskOn[1] = true; // stays armed once data has arrived
    state.TaskOn[5] = true;
    state.TaskOn[9] = true;
    const std::size_t before = bench::Allocations();
    for (auto _ : bench)
        pump.Tick();
    bench.counters["allocs_per_tick"] = benchmark::Counter(
        static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(IdlePumpTick);

void BusyPumpTick(benchmark::State &bench) {
    // One frame in and one frame out every tick.
    BenchPump table;
    TableState &state = table.state;
    MemorySocket &socket = table.socket;
    Connection &connection = table.connection;
    Pump &pump = table.pump;
    Frame frame{};
    frame[3] = 6;
    socket.sent.reserve(1 << 20);
    for (auto _ : bench) {
        connection.DataArrival(QByteArrayView(reinterpret_cast<const char *>(frame.data()), 272));
        state.TaskTicks[1] = 2;
        connection.SendCommand(frame);
        pump.Tick();
        if (socket.sent.size() > (1 << 19))
            socket.sent.resize(0);
    }
}
BENCHMARK(BusyPumpTick);

} // namespace
} // namespace drovash
