// An idle pump tick: connected, nothing queued, nothing arriving, no countdown.

#include "net/connection.h"
#include "net/pump.h"
#include "net/pump_host.h"
#include "state/clock.h"
#include "state/table_state.h"
#include "support/allocation_counter.h"

#include <benchmark/benchmark.h>

namespace drovash {
namespace {

void IdlePumpTick(benchmark::State &bench) {
    TableState state;
    MemorySocket socket;
    socket.state = SocketState::Connected;
    FrameLogFile log;
    SteadyClock clock;
    PumpHost host;
    Connection connection(state, socket, log);
    Pump pump(state, connection, clock, host);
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
    TableState state;
    MemorySocket socket;
    socket.state = SocketState::Connected;
    FrameLogFile log;
    SteadyClock clock;
    PumpHost host;
    Connection connection(state, socket, log);
    Pump pump(state, connection, clock, host);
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
