#pragma once
// frmSpeakBox: the speech bubble of one view, a window cut to its picture
// that fades in beside the speaker, stays and fades out, then waits
// off-screen for the next spoken line of that view.

#include "chat/bubble_shape.h"

#include <QWidget>

class QLabel;

namespace drovash {

class Clock;
class TableTimer;

class SpeechBubble final : public QWidget {
public:
    // `picture` is the bubble of view `view`; `units` scale the label's place.
    SpeechBubble(int view, const QPixmap &picture, QPointF units, const Clock &clock, bool manual,
                 QWidget *owner);
    ~SpeechBubble() override;

    QLabel *labPhrase = nullptr;
    TableTimer &tmrFadeIn() { return *tmrFadeIn_; }
    const BubbleFade &fade() const { return fade_; }
    int Opacity() const { return opacity_; }
    bool Parked() const { return parked_; }

    // Places the bubble at `place` (screen pixels), shows the phrase and starts the fade.
    void showMe(QPoint place, const QString &phrase, int perc, int fadeIn, int fadeOut,
                int showTime);

private:
    void Tick();
    void SetOpacity(int opacity);

    const Clock &clock_;
    std::unique_ptr<TableTimer> tmrFadeIn_;
    BubbleFade fade_;
    double nextTick_ = 0;
    int opacity_ = 255;
    bool parked_ = true;
};

} // namespace drovash
