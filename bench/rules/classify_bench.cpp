// Classifying the selection when the play button is pressed.

#include "rules/beating.h"
#include "rules/classify.h"
#include "support/allocation_counter.h"

#include "rules/bench_cards.h"

#include <benchmark/benchmark.h>

namespace drovash {
namespace {

// One benchmark case: the label it is reported under, the table kind handed to ClassifyPlay, and
// the selected cards as face text.
struct Selection {
    const char *name;
    PlayKind table;
    const char *cards;
};

// Typical plays, then the selections that make the most work: many readings, the longest
// straight, the most cards.
const Selection kSelections[] = {
    {"single", kSingle, "9"},
    {"pair", kPair, "J J"},
    {"straight of five", kNoPlay, "7 8 9 10 J"},
    {"soft bomb", kNoPlay, "8 8 8 *2"},
    {"straight with a wild card", kStraight, "6 7 *2"},
    {"worst: seven readings", kNoPlay, "6 7 *2 *2 *2 *2"},
    {"worst: ten readings", kNoPlay, "*2 *2 *2 *2 *2 *2 *2 *2"},
    {"worst: straight of ten with wild cards", kNoPlay, "4 5 7 8 10 J *2 *2 *2 *2"},
    {"worst: twenty cards", kNoPlay, "4 4 5 5 6 6 7 7 8 8 9 9 10 10 J J Q Q K K"},
};

// Each benchmark argument picks one selection; the classification is then checked with IsLegalPlay
// against a default TablePlay, so the time covers both calls.
void ClassifySelection(benchmark::State &state) {
    const Selection &selection = kSelections[state.range(0)];
    state.SetLabel(selection.name);
    const std::vector<CardCode> cards = bench::Cards(selection.cards);
    TablePlay table;
    // The same Readings object is reused on every iteration, so the counter shows what
    // ClassifyPlay allocates per call beyond it.
    Readings readings;
    // The allocation count is taken after the cards are parsed, so parsing stays out of the
    // reported figure.
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        const std::uint16_t result = ClassifyPlay(selection.table, cards, readings);
        benchmark::DoNotOptimize(
            IsLegalPlay(result, readings, static_cast<int>(cards.size()), table));
        // This keeps the readings ClassifyPlay wrote from being optimised away.
        benchmark::DoNotOptimize(readings);
    }
    const auto allocations = static_cast<double>(bench::Allocations() - before);
    state.counters["allocs"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}
// With nine selections this registers arguments 0 through 8.
BENCHMARK(ClassifySelection)->DenseRange(0, std::size(kSelections) - 1);

} // namespace
} // namespace drovash
