// Plays hands with three computer players and no think time, in-process, and
// prints hands per second and the peak resident memory after each block of
// hands, so growth from one block to the next shows at a glance.
//   bench_table_server [HANDS] [BLOCK]

#include "server/table_engine.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class Discard : public drovash::server::TableOutput {
public:
    void Send(drovash::server::ConnectionId, const drovash::Frame &) override {}
    void Close(drovash::server::ConnectionId) override {}
    void Log(const std::string &) override { ++lines; }
    long lines = 0;
};

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char *argv[]) {
    const int hands = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int block = argc > 2 ? std::atoi(argv[2]) : 250;
    drovash::server::TableOptions options;
    options.computerPlayers = 3;
    options.thinkMs = 0;
    options.seed = 7;
    Discard output;
    drovash::server::TableEngine engine(options, output, 0);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    std::int64_t now = 0;
    int reported = 0;
    while (engine.HandsSettled() < hands) {
        engine.Tick(++now);
        if (engine.HandsSettled() >= reported + block) {
            reported = engine.HandsSettled();
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            std::printf("%6d hands  %10.1f hands/s  peak RSS %ld kB\n", reported,
                        reported / seconds, PeakRssKb());
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("total: %d hands in %.3f s = %.1f hands/s, peak RSS %ld kB\n",
                engine.HandsSettled(), seconds, engine.HandsSettled() / seconds, PeakRssKb());
    return 0;
}
