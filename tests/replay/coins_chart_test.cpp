// The history board's "走势" opens the coins chart over the kept hands.

#include "display/table_windows.h"
#include "history/coins_history.h"
#include "history/hand_folder.h"
#include "history_views/coins_chart.h"
#include "history_views/coins_graph.h"
#include "panels/hero.h"
#include "panels/side_panels.h"
#include "shell/seated_table.h"
#include "support/mouse.h"

#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>

#include <gtest/gtest.h>

namespace drovash::testing {
namespace {

// Builds a kept hand's header for the chart. The day shifts startedMs from a fixed base by whole
// days. The figures are filled positionally, in the order the figures aggregate declares its
// fields, and the second field is always true.
HandHeader Kept(std::int64_t day, bool finished, bool landlord, std::int64_t score,
                std::int64_t change, std::int64_t after) {
    HandHeader header;
    // 24 * 3600 * 1000 is one day in milliseconds, computed in std::int64_t because day is, so day
    // 3 adds 259,200,000 ms.
    header.startedMs = 1'790'000'000'000 + day * 24 * 3600 * 1000;
    header.room = QStringLiteral("新手房");
    header.figures = {finished, true, landlord, score, change, after};
    return header;
}

TEST(CoinsChart, SumsUpTheHands) {
    const std::vector<HandHeader> headers = {
        Kept(0, true, true, 40, 78, 1078),    Kept(1, true, false, 20, 19, 1097),
        Kept(1, true, false, -20, -20, 1077), Kept(2, false, false, 0, 0, 1077),
        Kept(3, true, true, -60, -120, 957),  Kept(3, true, false, 30, 29, 986),
    };
    // Traced: the day-2 hand is the only unfinished one, and the expected 5 played leaves it out.
    // The only landlord win is hand 0, farmer wins are hands 1 and 5, and the extremes come from
    // the changes 78 and -120.
    const CoinsFigures figures = SumUp(headers);
    EXPECT_EQ(figures.played, 5);
    EXPECT_EQ(figures.wonAsLandlord, 1);
    EXPECT_EQ(figures.wonAsFarmer, 2);
    EXPECT_EQ(figures.biggestWin, 78);
    EXPECT_EQ(figures.biggestLoss, -120);
    EXPECT_EQ(FiguresLine(figures),
              QStringLiteral("共 5 局   地主胜 1 局   农民胜 2 局   最大赢 +78   最大输 -120"));
    // The headers go in as days 3, 0 and 2 and come out ordered by day. The 1078 hand therefore
    // leads, and the day-3 hand with change -120 comes last as Lost.
    const auto points = CoinsPoints({headers[4], headers[0], headers[3]});
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].coins, 1078); // in the order of the deals
    EXPECT_EQ(points[1].outcome, HandOutcome::Unfinished);
    EXPECT_EQ(points[2].outcome, HandOutcome::Lost);
}

TEST(CoinsChart, OpensFromTheHistoryBoardOverTheKeptFiles) {
    SeatedTable t;
    const QString folder = t.dir.filePath(QStringLiteral("hands"));
    const std::vector<HandHeader> headers = {Kept(0, true, true, 40, 78, 1078),
                                             Kept(1, true, false, -20, -20, 1058),
                                             Kept(2, true, false, 20, 19, 1077)};
    // Each hand is written into the table's hands folder before the chart opens, so the chart can
    // only have found them there.
    for (const HandHeader &header : headers)
        ASSERT_FALSE(SaveHand(folder, HandFile{header, {}}).isEmpty());
    Hero &hero = t.table->panels().hero();
    ShowOnTable(hero); // above the table's pieces, as the table opens it
    ClickAt(hero.chartButton);
    CoinsChart *chart = t.table->coinsChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->parentWidget(), &t.form()); // on the table, not a window of its own
    EXPECT_EQ(chart->Points(), 3);
    // The label must equal what SumUp gives for the same headers, so the figures saved to disk and
    // read back have to come through unchanged.
    EXPECT_EQ(chart->figures->text(), FiguresLine(SumUp(headers)));
    ClickAt(chart->closeButton);
    EXPECT_FALSE(chart->isVisible());
}

TEST(CoinsChart, ItsGraphLoadsFromThePluginAndDrawsEveryHand) {
    // A path with no library behind it must give null rather than a plugin.
    EXPECT_EQ(LoadCoinsGraph(QStringLiteral("/nonexistent/drovash-chart.so")), nullptr);
    CoinsGraphPlugin *plugin = LoadCoinsGraph(QStringLiteral(DROVASH_CHART_PLUGIN));
    ASSERT_NE(plugin, nullptr);
    QWidget panel;
    // qobject_cast yields null if the plugin's widget is not a QChartView, which the next
    // assertion catches.
    auto *graph = qobject_cast<QChartView *>(plugin->MakeGraph(&panel));
    ASSERT_NE(graph, nullptr);
    plugin->Draw(
        graph, CoinsPoints({Kept(0, true, true, 40, 78, 1078), Kept(1, true, false, -20, -20, 1058),
                            Kept(2, true, false, 20, 19, 1077)}));
    // The line through every hand, the landlord's win and the farmer's.
    const QList<QAbstractSeries *> series = graph->chart()->series();
    // Of the three hands, hand 0 is the landlord's win and hand 2 the farmer's win. Hand 1 lost,
    // so each single-point series holds one point.
    ASSERT_EQ(series.size(), 3);
    EXPECT_EQ(static_cast<QLineSeries *>(series[0])->count(), 3);
    EXPECT_EQ(static_cast<QXYSeries *>(series[1])->count(), 1);
    EXPECT_EQ(static_cast<QXYSeries *>(series[2])->count(), 1);
}

} // namespace
} // namespace drovash::testing
