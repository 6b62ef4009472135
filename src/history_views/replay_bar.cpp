/*
 * Builds the replay bar: restart, play/pause and step buttons, one checkable button per entry of
 * ReplaySpeeds, and a delivered/total counter. Each click only calls the matching callback. The
 * bar changes nothing itself until the owner calls Show with the replay's state, which sets the
 * play glyph, the checked speed and the counter.
 */
#include "history_views/replay_bar.h"

#include "panels/panel_art.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace drovash {
namespace {

constexpr QSize BarSize(430, 72);
constexpr int TopOfTable = 34; // below the window's own title band

// The table buttons' gold on wood.
const QString ButtonStyle = QStringLiteral(
    "QPushButton { color: #4a2608; font-weight: bold; border: 1px solid #6b3f1f;"
    " border-radius: 5px; padding: 2px 6px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffe9a8, stop:1 #e2b84a); }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #fff4cf, stop:1 #f0cc68); }"
    "QPushButton:checked { color: #fbf4e2; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #8a5a32, stop:1 #3e220f); }");

QPushButton *BarButton(const QString &text, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(ButtonStyle);
    button->setMinimumHeight(24);
    return button;
}

// QString::number drops a zero fraction, so 1.0 reads "1×" and 0.5 reads "0.5×".
QString SpeedText(double speed) {
    return QString::number(speed) + QStringLiteral("×");
}

} // namespace

ReplayBar::ReplayBar(QWidget *table) : QWidget(table) {
    setObjectName(QStringLiteral("ReplayBar"));
    setFixedSize(BarSize);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(PanelRim + 4, PanelTitleBand + 2, PanelRim + 4, PanelRim);
    row->setSpacing(4);
    restartButton = BarButton(QStringLiteral("|◀"), this);
    restartButton->setToolTip(QStringLiteral("从头开始"));
    playButton = BarButton(QStringLiteral("▶"), this);
    playButton->setToolTip(QStringLiteral("播放/暂停"));
    stepButton = BarButton(QStringLiteral("▶|"), this);
    stepButton->setToolTip(QStringLiteral("下一步"));
    for (QPushButton *button : {restartButton, playButton, stepButton})
        row->addWidget(button);
    row->addSpacing(6);
    for (std::size_t i = 0; i < ReplaySpeeds.size(); ++i) {
        QPushButton *button = BarButton(SpeedText(ReplaySpeeds[i]), this);
        // A click toggles the button's own check mark at once; Show then sets every speed button
        // again from the speed the owner reports.
        button->setCheckable(true);
        row->addWidget(button);
        speedButtons[i] = button;
        // The index is captured by value, so each button reports its own speed.
        connect(button, &QPushButton::clicked, this, [this, i] {
            if (SpeedChosen)
                SpeedChosen(ReplaySpeeds[i]);
        });
    }
    position = new QLabel(this);
    position->setTextFormat(Qt::PlainText);
    position->setStyleSheet(QStringLiteral("color: #4a2608; font-weight: bold;"));
    position->setMinimumWidth(56);
    position->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(position);
    // Asks for the opposite of what the last Show reported, so the owner must call Show after
    // every change or the toggle asks for the wrong state.
    connect(playButton, &QPushButton::clicked, this, [this] {
        if (PlayPause)
            PlayPause(!playing_);
    });
    connect(stepButton, &QPushButton::clicked, this, [this] {
        if (Step)
            Step();
    });
    connect(restartButton, &QPushButton::clicked, this, [this] {
        if (Restart)
            Restart();
    });
    Place();
}

void ReplayBar::Show(bool playing, double speed, std::size_t delivered, std::size_t frames) {
    playing_ = playing;
    playButton->setText(playing ? QStringLiteral("❚❚") : QStringLiteral("▶"));
    for (std::size_t i = 0; i < ReplaySpeeds.size(); ++i)
        speedButtons[i]->setChecked(ReplaySpeeds[i] == speed);
    // For example, 3 of 20 frames delivered reads "3/20".
    position->setText(QString::number(delivered) + u'/' + QString::number(frames));
}

void ReplayBar::Place() {
    const QWidget *table = parentWidget();
    // Centred across the table's width, a fixed distance from its top.
    move((table->width() - width()) / 2, TopOfTable);
    raise();
}

void ReplayBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, PaintPanel(size(), devicePixelRatioF(), QStringLiteral("牌局回放")));
}

} // namespace drovash
