#include "history_views/coins_chart.h"

#include "panels/panel_art.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace drovash {
namespace {

constexpr QSize ChartSize(640, 420);
const QColor Ink(0x4a2608), LandlordRed(0xc0392b), FarmerGreen(0x2e8b57);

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

QString Signed(std::int64_t value) {
    return value > 0 ? QStringLiteral("+") + QString::number(value) : QString::number(value);
}

} // namespace

QString FiguresLine(const CoinsFigures &f) {
    return QStringLiteral("共 %1 局   地主胜 %2 局   农民胜 %3 局   最大赢 %4   最大输 %5")
        .arg(f.played)
        .arg(f.wonAsLandlord)
        .arg(f.wonAsFarmer)
        .arg(Signed(f.biggestWin), Signed(f.biggestLoss));
}

CoinsChart::CoinsChart(QWidget *table) : QWidget(table) {
    setObjectName(QStringLiteral("CoinsChart"));
    setWindowTitle(QStringLiteral("金币走势"));
    setFixedSize(ChartSize);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(PanelRim + 4, PanelTitleBand + 2, PanelRim + 4, PanelRim + 2);
    view_ = new QChartView(this);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setStyleSheet(QStringLiteral("background: transparent;"));
    column->addWidget(view_, 1);
    figures = new QLabel(this);
    figures->setTextFormat(Qt::PlainText);
    figures->setAlignment(Qt::AlignCenter);
    figures->setStyleSheet(QStringLiteral("color: #4a2608; font-weight: bold;"));
    column->addWidget(figures);
    closeButton = new QPushButton(QStringLiteral("×"), this);
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setFixedSize(22, 22);
    closeButton->setStyleSheet(
        QStringLiteral("QPushButton { color: #4a2608; font-weight: bold; border: 1px solid #6b3f1f;"
                       " border-radius: 4px; background: #e2b84a; }"));
    closeButton->move(width() - PanelRim - closeButton->width() - 2, 6);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
    Place();
}

void CoinsChart::ShowHands(const std::vector<HandHeader> &headers) {
    const std::vector<CoinsPoint> points = CoinsPoints(headers);
    auto *chart = new QChart;
    chart->setBackgroundVisible(false);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto *line = new QLineSeries;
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
        const QPointF at(static_cast<qreal>(point.atMs), static_cast<qreal>(point.coins));
        along << at;
        if (point.outcome == HandOutcome::WonAsLandlord)
            landlordWins << at;
        else if (point.outcome == HandOutcome::WonAsFarmer)
            farmerWins << at;
    }
    // Whole lists at once: a chart redraws after every single append.
    line->replace(along);
    landlord->replace(landlordWins);
    farmer->replace(farmerWins);
    for (QXYSeries *series : std::initializer_list<QXYSeries *>{line, landlord, farmer})
        chart->addSeries(series);
    auto *time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("MM-dd"));
    time->setTickCount(6);
    auto *coins = new QValueAxis;
    coins->setLabelFormat(QStringLiteral("%d"));
    if (!points.empty()) {
        const auto [low, high] = std::minmax_element(
            points.begin(), points.end(),
            [](const CoinsPoint &a, const CoinsPoint &b) { return a.coins < b.coins; });
        const qreal margin = std::max<qreal>(10, static_cast<qreal>(high->coins - low->coins) / 10);
        coins->setRange(static_cast<qreal>(low->coins) - margin,
                        static_cast<qreal>(high->coins) + margin);
        coins->applyNiceNumbers();
        const std::int64_t first = points.front().atMs;
        const std::int64_t last = std::max<std::int64_t>(points.back().atMs, first + 60'000);
        time->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(last));
        if (last - first < 2 * 24 * 3600 * 1000LL)
            time->setFormat(QStringLiteral("MM-dd hh:mm"));
    }
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(coins, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(time);
        series->attachAxis(coins);
    }
    QChart *old = view_->chart();
    view_->setChart(chart);
    delete old;
    points_ = static_cast<int>(points.size());
    figures->setText(FiguresLine(SumUp(headers)));
}

void CoinsChart::Place() {
    if (const QWidget *table = parentWidget())
        move((table->width() - width()) / 2, (table->height() - height()) / 2);
    raise();
}

void CoinsChart::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, PaintPanel(size(), devicePixelRatioF(), windowTitle()));
}

} // namespace drovash
