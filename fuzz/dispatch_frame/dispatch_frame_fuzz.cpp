// Feeds arbitrary bytes to a started table as if the server sent them, and
// runs the pump until every whole frame was dispatched. The table may end
// (that is a handled outcome); it must never crash or misbehave.
//
// One table serves every input: it is brought back to its start before each.
// With DROVASH_FUZZ_COUNT set, the number of frames the table dispatched is
// printed every minute and at exit, to measure frames a second over a long
// run (an interrupted run skips its exit handlers, so the minute lines count).

#include "protocol/frame.h"
#include "support/table_harness.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using drovash::fuzz::TableHarness;

namespace {

bool counting = false;

void PrintCount() {
    std::fprintf(stderr, "frames dispatched: %lld\n", TableHarness::Get().Dispatched());
}

// One line a minute: the total and the rate over the minute just ended.
void PrintMinuteCount() {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point start = Clock::now();
    static Clock::time_point last = start;
    static long long lastCount = 0;
    const Clock::time_point now = Clock::now();
    if (now - last < std::chrono::minutes(1))
        return;
    const long long count = TableHarness::Get().Dispatched();
    const double seconds = std::chrono::duration<double>(now - last).count();
    std::fprintf(stderr, "frames dispatched: %lld after %lld s, %.0f a second this minute\n", count,
                 static_cast<long long>(
                     std::chrono::duration_cast<std::chrono::seconds>(now - start).count()),
                 static_cast<double>(count - lastCount) / seconds);
    last = now;
    lastCount = count;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    TableHarness::Make(argc, argv);
    counting = std::getenv("DROVASH_FUZZ_COUNT") != nullptr;
    if (counting)
        std::atexit(PrintCount);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    TableHarness &harness = TableHarness::Get();
    harness.Reset();
    harness.FromServer(
        QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    // Two ticks a frame: one to dispatch it, one for what it set off.
    harness.Run(static_cast<int>(2 * (size / drovash::FrameSize) + 3));
    // Now and then the window is painted with what the frames left on it.
    static unsigned inputs = 0;
    if (++inputs % 1024 == 0)
        harness.DrawNow();
    if (counting)
        PrintMinuteCount();
    return 0;
}
