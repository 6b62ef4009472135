// Opening the coins chart over a folder of kept hands: the headers read from
// each file's front and the chart drawn. One hand beside 10,000 shows what
// the chart pays per hand; 10,000 should stay well under a second.

#include "history/hand_folder.h"
#include "history_views/coins_chart.h"

#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace drovash {
namespace {

// A folder of `hands` kept hands, each with a hand's worth of frames, made once.
const QString &FolderOf(int hands) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto &dir = folders[hands];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        std::int64_t coins = 5000;
        for (int i = 0; i < hands; ++i) {
            HandFile hand;
            hand.header.startedMs = 1'790'000'000'000 + std::int64_t{i} * 600'000;
            hand.header.account = QStringLiteral("guest");
            hand.header.room = QStringLiteral("新手房");
            const std::int64_t change = (i % 3 == 0) ? 40 : -20;
            coins += change;
            hand.header.figures = {true, true, i % 5 == 0, change, change, coins};
            hand.entries.resize(60);
            SaveHand(dir->path(), hand);
        }
    }
    static QString path;
    path = dir->path();
    return path;
}

void ChartOfKeptHands(benchmark::State &state) {
    const QString folder = FolderOf(static_cast<int>(state.range(0)));
    QPixmap canvas(640, 420);
    for (auto _ : state) {
        std::vector<HandHeader> headers;
        for (KeptHeader &kept : ReadHandHeaders(folder))
            headers.push_back(std::move(kept.header));
        CoinsChart chart;
        chart.ShowHands(headers);
        chart.render(&canvas);
        benchmark::DoNotOptimize(chart.figures->text());
    }
    state.counters["hands"] = static_cast<double>(state.range(0));
}
BENCHMARK(ChartOfKeptHands)->Arg(1)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace drovash
