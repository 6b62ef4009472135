/*
 * Builds a fresh chart each time Draw is called: a line through every point's time and coin count,
 * plus two scatter series that mark the hands won as landlord and as farmer on the line's own
 * points. A date-time axis along the bottom and a value axis on the left are sized from the
 * points, then attached to all three series. The new chart replaces the view's previous one, which
 * is deleted after the switch.
 */
#include "coins_graph/coins_graph_view.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace drovash {
namespace {

const QColor Ink(0x4a2608), LandlordRed(0xc0392b), FarmerGreen(0x2e8b57);

// Scatter marks of one colour with a darker border, 9 pixels across, for one kind of won hand.
QScatterSeries *Marks(const QString &name, const QColor &colour,
                      QScatterSeries::MarkerShape shape) {
    auto *marks = new QScatterSeries;
    marks->setName(name);
    marks->setColor(colour);
    marks->setBorderColor(colour.darker());
    marks->setMarkerShape(shape);
    marks->setMarkerSize(9);
    return marks;
}

} // namespace

CoinsGraphView::CoinsGraphView(QWidget *parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setStyleSheet(QStringLiteral("background: transparent;"));
}

void CoinsGraphView::Draw(const std::vector<CoinsPoint> &points) {
    auto *chart = new QChart;
    chart->setBackgroundVisible(false);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto *line = new QLineSeries;
    // The series is named for bars when the last point's bars flag is set, else for coins; an
    // empty list is named for coins.
    line->setName(points.size() > 0 && points.back().bars ? QStringLiteral("金条")
                                                          : QStringLiteral("金币"));
    line->setPen(QPen(Ink, 2));
    // Every hand a dot on the line, so that even one hand shows.
    line->setPointsVisible(true);
    line->setMarkerSize(4);
    auto *landlord =
        Marks(QStringLiteral("地主胜"), LandlordRed, QScatterSeries::MarkerShapeRectangle);
    auto *farmer = Marks(QStringLiteral("农民胜"), FarmerGreen, QScatterSeries::MarkerShapeCircle);
    QList<QPointF> along, landlordWins, farmerWins;
    along.reserve(static_cast<qsizetype>(points.size()));
    for (const CoinsPoint &point : points) {
        // Milliseconds since the epoch become the x value, which the date-time axis reads as a
        // moment in time.
        const QPointF at(static_cast<qreal>(point.atMs), static_cast<qreal>(point.coins));
        along << at;
        // A winning hand sits both on the line and in one marker list; any other outcome is only
        // on the line.
        if (point.outcome == HandOutcome::WonAsLandlord)
            landlordWins << at;
        else if (point.outcome == HandOutcome::WonAsFarmer)
            farmerWins << at;
    }
    // Whole lists at once: a chart redraws after every single append.
    line->replace(along);
    landlord->replace(landlordWins);
    farmer->replace(farmerWins);
    // Each series must be in the chart before attachAxis below can link it to the axes.
    for (QXYSeries *series : std::initializer_list<QXYSeries *>{line, landlord, farmer})
        chart->addSeries(series);
    auto *time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("MM-dd"));
    time->setTickCount(6);
    auto *coins = new QValueAxis;
    // Whole numbers of any size: "%d" would wrap above two thousand million.
    coins->setLabelFormat(QStringLiteral("%.0f"));
    if (!points.empty()) {
        const auto [low, high] = std::minmax_element(
            points.begin(), points.end(),
            [](const CoinsPoint &a, const CoinsPoint &b) { return a.coins < b.coins; });
        // The margin is a tenth of the spread, but at least 10: coins from 500 to 2500 give 200,
        // so a range of 300 to 2700 before nice numbers; a flat line at 1000 gives 990 to 1010.
        const qreal margin = std::max<qreal>(10, static_cast<qreal>(high->coins - low->coins) / 10);
        coins->setRange(static_cast<qreal>(low->coins) - margin,
                        static_cast<qreal>(high->coins) + margin);
        coins->applyNiceNumbers();
        const std::int64_t first = points.front().atMs;
        // The span is at least one minute, so a single hand, or hands at the same moment, still
        // give a range of nonzero width.
        const std::int64_t last = std::max<std::int64_t>(points.back().atMs, first + 60'000);
        time->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(last));
        // Under two days the date alone would repeat on neighbouring labels, so hours and minutes
        // are added.
        if (last - first < 2 * 24 * 3600 * 1000LL) {
            // Longer labels: fewer of them, so that they never run together.
            time->setFormat(QStringLiteral("MM-dd hh:mm"));
            time->setTickCount(4);
        }
    }
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(coins, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(time);
        series->attachAxis(coins);
    }
    // setChart releases the previous chart without deleting it, so it is deleted here, only after
    // the view has switched.
    QChart *old = this->chart();
    setChart(chart);
    delete old;
}

} // namespace drovash
