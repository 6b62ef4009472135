// The hint search of a full twenty-card hand with four wild cards, against every table kind.

#include "rules/hints.h"
#include "support/allocation_counter.h"

#include "rules/bench_cards.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace drovash {
namespace {

// The last play a hint search must answer: a label, its kind, and the ranks that fill
// LastPlayRanks.
struct Table {
    const char *name;
    PlayKind kind;
    std::vector<std::int16_t> ranks;
};

// The ranks follow the kind's shape, so LastPlayRanks must hold at least eight entries, the
// longest list here.
const Table kTables[] = {
    {"single", kSingle, {4}},
    {"pair", kPair, {4, 4}},
    {"straight of five", kStraight, {3, 4, 5, 6, 7}},
    {"straight of three", kStraight, {4, 5, 6}},
    {"pair run of three", kPairRun, {4, 4, 5, 5, 6, 6}},
    {"triple", kTriple, {4, 4, 4}},
    {"kind 6", kKind6, {4, 4, 4}},
    {"three wild cards and a pair", kWildsWithPair, {9, 9, 9, 4, 4}},
    {"four wild cards and singles", kWildsWithSingles, {9, 9, 9, 9, 4, 6}},
    {"four wild cards and pairs", kWildsWithTwoPairs, {9, 9, 9, 9, 4, 4, 6, 6}},
    {"soft bomb", kSoftBomb, {4, 4, 4, 4}},
    {"hard bomb", kHardBomb, {4, 4, 4, 4}},
    {"kind 12", kKind12, {4, 4}},
};

// Each benchmark argument picks one table from kTables; the same twenty-card hand is searched
// against it on every iteration.
void FindHintsFor(benchmark::State &state) {
    const Table &played = kTables[state.range(0)];
    state.SetLabel(played.name);
    // The landlord's hand: wild cards first, then rank order.
    const std::vector<HandItem> hand = bench::Hand("*9 *9 *9 *9 3 2 2 A K K Q J J 10 8 7 7 6 5 5");
    TablePlay table;
    table.LastPlayKind = played.kind;
    // The count is the number of listed ranks; for "four wild cards and pairs" that is 8.
    table.LastPlayCount = static_cast<std::int16_t>(played.ranks.size());
    std::ranges::copy(played.ranks, table.LastPlayRanks.begin());
    // HintState is reused across iterations, so the allocation counter shows only what each search
    // adds beyond it.
    HintState hints;
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        FindHints(table, hand, hints);
        benchmark::DoNotOptimize(hints);
    }
    const auto allocations = static_cast<double>(bench::Allocations() - before);
    state.counters["allocs"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    // This reports the hint count left by the last search; every search uses the same input.
    state.counters["hints"] = hints.HintCount;
}
BENCHMARK(FindHintsFor)->DenseRange(0, std::size(kTables) - 1);

} // namespace
} // namespace drovash
