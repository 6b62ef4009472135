/*
 * Drives the base camera with a timer in place of a device. Each tick paints the pattern at the
 * clock's time and hands it to Deliver, whose first picture answers the opening.
 */
#include "video/test_pattern_capture.h"

#include "state/clock.h"
#include "video/frame_codec.h"
#include "video/test_pattern.h"

#include <utility>

namespace drovash {

TestPatternCapture::TestPatternCapture(QString name, QColor colour, const Clock &clock,
                                       bool manualTimer, QWidget *previewParent)
    : VideoCapture(previewParent), name_(std::move(name)),
      colour_(colour.isValid() ? colour : PatternColour(name_)), clock_(clock),
      timer_(1000 / kFramesPerSecond, manualTimer, this) {
    timer_.Tick = [this] { Deliver(TestPattern(name_, colour_, clock_.Now())); };
}

// Like a camera, the pattern answers with its first picture, at the first tick.
int TestPatternCapture::OpenCapture() {
    BeginOpening();
    timer_.Start();
    return 0;
}

void TestPatternCapture::StopCapture() {
    // Stopping before the first tick cancels the pending Opened answer.
    CancelOpening();
    timer_.Stop();
}

void TestPatternCapture::CloseCapture() {
    CancelOpening();
    timer_.Stop();
}

} // namespace drovash
