/*
 * Builds a window region from a picture's non-ground pixel runs and steps a bubble's fade. Tick
 * changes the fade's own fields, so each call moves the same fade one tick on.
 */
#include "chat/bubble_shape.h"

#include <algorithm>

namespace drovash {

QRegion BubbleRegion(const QImage &picture) {
    QRegion region;
    if (picture.isNull())
        return region;
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // Any pixel exactly equal to the top-left one counts as ground, wherever it lies.
    const QRgb ground = image.pixel(0, 0);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int x = 0;
        while (x < width) {
            while (x < width && row[x] == ground)
                ++x;
            const int start = x;
            while (x < width && row[x] != ground)
                ++x;
            // A run reaching the last column stops short of it.
            const int end = x == width ? width - 1 : x;
            if (end > start)
                region += QRect(start, y, end - start, 1);
        }
    }
    return region;
}

// With the defaults, ticks 1 to 26 raise the opacity from 8 to 208. The opacity then holds until
// the level passes 2210 at tick 277. After that, PeakAlpha itself drops by 4 each tick, reaching
// -2 and parking at tick 329, where the opacity is clamped to 0.
BubbleFade::Step BubbleFade::Tick() {
    Step step;
    FadeLevel += FadeInStep;
    if (FadeLevel < PeakAlpha)
        step.opacity = FadeLevel;
    if (FadeLevel > PeakAlpha + ShowTime) {
        PeakAlpha -= FadeOutStep;
        step.opacity = std::max(PeakAlpha, 0);
        if (PeakAlpha <= 1)
            step.parked = true;
    }
    return step;
}

} // namespace drovash
