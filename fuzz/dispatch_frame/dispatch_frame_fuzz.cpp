// Feeds arbitrary bytes to a started table as if the server sent them, and
// runs the pump until every whole frame was dispatched. The table may end
// (that is a handled outcome); it must never crash or misbehave.
//
// One table serves every input: it is brought back to its start before each.
// With DROVASH_FUZZ_COUNT set, the number of frames the table dispatched is
// printed at exit, to measure frames a second.

#include "protocol/frame.h"
#include "support/table_harness.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using drovash::fuzz::TableHarness;

namespace {

void PrintCount() {
    std::fprintf(stderr, "frames dispatched: %lld\n", TableHarness::Get().Dispatched());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    TableHarness::Make(argc, argv);
    if (std::getenv("DROVASH_FUZZ_COUNT"))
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
    return 0;
}
