#include "chat/speech_bubble.h"

#include "net/table_timer.h"
#include "state/clock.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace drovash {
namespace {

constexpr double TwipsPerPixel = 15;
// The timer only wakes the fade; the clock paces it, so a coarse wake-up
// costs nothing in smoothness that a finer one would buy.
constexpr int FadeWakeMs = 10;

// Where the label sits inside the bubble of each view, in twips.
constexpr QPointF LabelAt[3] = {{260, 280}, {460, 650}, {270, 570}};
// The label keeps to the bubble's round part, clear of the tail.
constexpr QSize LabelRoom[3] = {{150, 48}, {180, 46}, {170, 50}};

} // namespace

SpeechBubble::SpeechBubble(int view, const QPixmap &picture, QPointF units, const Clock &clock,
                           bool manual, QWidget *owner)
    : QWidget(owner, Qt::FramelessWindowHint), picture_(picture), clock_(clock),
      tmrFadeIn_(std::make_unique<TableTimer>(FadeWakeMs, manual)) {
    const int v = std::clamp(view, 0, 2);
    setObjectName(QStringLiteral("frmSpeakBox"));
    setProperty("Tag", QStringLiteral("speak%1").arg(v));
    const QSize size =
        picture.isNull() ? QSize(208, 104) : picture.deviceIndependentSize().toSize();
    setFixedSize(size);
    // A picture that gives no outline leaves the window rectangular.
    const QRegion region = BubbleRegion(picture.toImage().scaled(size));
    if (!region.isEmpty())
        setMask(region);

    labPhrase = new QLabel(this);
    labPhrase->setObjectName(QStringLiteral("labPhrase"));
    labPhrase->setTextFormat(Qt::PlainText);
    labPhrase->setWordWrap(true);
    labPhrase->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labPhrase->setGeometry(
        QRect(QPoint(static_cast<int>(LabelAt[v].x() * units.x() / TwipsPerPixel),
                     static_cast<int>(LabelAt[v].y() * units.y() / TwipsPerPixel)),
              LabelRoom[v]));
    labPhrase->setText(QStringLiteral("  "));
    labPhrase->hide();

    tmrFadeIn_->Tick = [this] { Tick(); };
    hide();
}

SpeechBubble::~SpeechBubble() = default;

void SpeechBubble::showMe(QPoint place, const QString &phrase, int perc, int fadeIn, int fadeOut,
                          int showTime) {
    move(place);
    fade_ = BubbleFade{0, perc, fadeIn, fadeOut, showTime};
    labPhrase->setText(phrase);
    parked_ = false;
    SetOpacity(0);
    nextTick_ = clock_.Now();
    show();
    raise();
    tmrFadeIn_->Start();
}

void SpeechBubble::Tick() {
    // The timer only wakes the bubble; the clock says how many steps are due,
    // so the fade lasts as long on any timer.
    const double now = clock_.Now();
    while (!parked_ && nextTick_ <= now) {
        nextTick_ += BubbleTickSeconds;
        const BubbleFade::Step step = fade_.Tick();
        if (step.opacity >= 0)
            SetOpacity(step.opacity);
        if (step.parked) {
            parked_ = true;
            tmrFadeIn_->Stop();
            labPhrase->clear();
            hide();
        }
    }
}

void SpeechBubble::SetOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
    update();
}

void SpeechBubble::paintEvent(QPaintEvent * /*event*/) {
    QPainter painter(this);
    painter.setOpacity(opacity_ / 255.0);
    if (picture_.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawPixmap(rect(), picture_);
    painter.setFont(labPhrase->font());
    painter.setPen(labPhrase->palette().color(QPalette::WindowText));
    // Drawn as plain text, as the label holds it: a phrase from the network
    // is never markup.
    painter.drawText(labPhrase->geometry(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     labPhrase->text());
}

} // namespace drovash
