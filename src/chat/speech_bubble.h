#pragma once
// frmSpeakBox: the speech bubble of one view, drawn on the table window and
// cut to its picture, that fades in beside the speaker, stays and fades out,
// then hides until the next spoken line of that view. The fade is painted:
// desktops without window opacity (Wayland) fade it alike.

#include "chat/bubble_shape.h"

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace drovash {

class Clock;
class TableTimer;

class SpeechBubble final : public QWidget {
public:
    // `picture` is the bubble of view `view`; `units` scale the label's place.
    // `owner` is the table window.
    SpeechBubble(int view, const QPixmap &picture, QPointF units, const Clock &clock, bool manual,
                 QWidget *owner);
    ~SpeechBubble() override;

    // The phrase and its place; the bubble paints it at its own opacity.
    QLabel *labPhrase = nullptr;
    TableTimer &tmrFadeIn() { return *tmrFadeIn_; }
    const BubbleFade &fade() const { return fade_; }
    int Opacity() const { return opacity_; }
    bool Parked() const { return parked_; }

    // Places the bubble at `place` (in the table window), shows the phrase and starts the fade.
    void showMe(QPoint place, const QString &phrase, int perc, int fadeIn, int fadeOut,
                int showTime);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Tick();
    void SetOpacity(int opacity);

    QPixmap picture_;
    const Clock &clock_;
    std::unique_ptr<TableTimer> tmrFadeIn_;
    BubbleFade fade_;
    double nextTick_ = 0;
    int opacity_ = 255;
    bool parked_ = true;
};

} // namespace drovash
