#pragma once
// The speech bubble's outline and fade, apart from its window.

#include <QImage>
#include <QRegion>

namespace drovash {

// The picture's opaque part: the colour of the top-left pixel is the ground;
// each row adds its runs of other pixels, a run reaching the last column
// ending before it.
QRegion BubbleRegion(const QImage &picture);

// The fade of one spoken line, in ticks: up by FadeInStep to PeakAlpha, held
// for ShowTime, down by FadeOutStep until parked.
struct BubbleFade {
    int FadeLevel = 0;
    int PeakAlpha = 210;
    int FadeInStep = 8;
    int FadeOutStep = 4;
    int ShowTime = 2000;

    struct Step {
        int opacity = -1; // 0..255; -1 leaves it as it was
        bool parked = false;
    };
    Step Tick();
};

// The ticks of the fade are paced by the clock: one every 12.5 ms, so the
// 329 ticks of a line keep the bubble in view for about four seconds
// whatever the timer's own resolution.
inline constexpr double BubbleTickSeconds = 0.0125;

} // namespace drovash
