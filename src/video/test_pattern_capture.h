#pragma once
// A camera that films a test pattern (test_pattern.h), for tables without a camera: the demo and
// the tests. Its frame timer runs on the table's clock and is stepped by hand in tests.

#include "net/table_timer.h"
#include "video/video_capture.h"

#include <QColor>
#include <QString>

namespace drovash {

class Clock;

class TestPatternCapture final : public VideoCapture {
    Q_OBJECT
public:
    TestPatternCapture(QString name, QColor colour, const Clock &clock, bool manualTimer,
                       QWidget *previewParent = nullptr);

    // Always 0: the pattern is always there; it answers Opened at the first tick.
    int OpenCapture() override;
    void StopCapture() override;
    void CloseCapture() override;

    // One tick films one picture.
    TableTimer &FrameTimer() { return timer_; }

private:
    QString name_;
    QColor colour_;
    const Clock &clock_;
    TableTimer timer_;
};

} // namespace drovash
