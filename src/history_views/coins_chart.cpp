/*
 * Builds the coins chart panel: a plugin-drawn graph above a plain-text line of figures, with a
 * close button over the title band. ShowHands feeds both from the same headers, CoinsPoints for
 * the graph and SumUp for the figures, and keeps the point count. The panel face, title included,
 * is one pixmap from PaintPanel, repainted on each paint event.
 */
#include "history_views/coins_chart.h"

#include "history_views/coins_graph.h"
#include "panels/panel_art.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace drovash {
namespace {

constexpr QSize ChartSize(640, 420);

// Only positive values get a sign added: 120 gives "+120", -60 gives "-60" and 0 stays "0".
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
    // The margins keep the graph and the figures inside the panel's rim and below its title band.
    column->setContentsMargins(PanelRim + 4, PanelTitleBand + 2, PanelRim + 4, PanelRim + 2);
    graphs_ = LoadCoinsGraph(CoinsGraphPluginFile());
    // Without its plugin the chart still shows the figures.
    graph_ = graphs_ ? graphs_->MakeGraph(this) : new QWidget(this);
    column->addWidget(graph_, 1);
    figures = new QLabel(this);
    figures->setTextFormat(Qt::PlainText);
    figures->setAlignment(Qt::AlignCenter);
    figures->setWordWrap(true);
    figures->setStyleSheet(QStringLiteral("color: #4a2608; font-weight: bold;"));
    column->addWidget(figures);
    closeButton = new QPushButton(QStringLiteral("×"), this);
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setFixedSize(22, 22);
    closeButton->setStyleSheet(
        QStringLiteral("QPushButton { color: #4a2608; font-weight: bold; border: 1px solid #6b3f1f;"
                       " border-radius: 4px; background: #e2b84a; }"));
    // The close button is outside the layout, so it is placed by hand at the top right, inside the
    // rim; width() is already the fixed chart width here.
    closeButton->move(width() - PanelRim - closeButton->width() - 2, 6);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
    Place();
}

void CoinsChart::ShowHands(const std::vector<HandHeader> &headers) {
    const std::vector<CoinsPoint> points = CoinsPoints(headers);
    if (graphs_)
        graphs_->Draw(graph_, points);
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
