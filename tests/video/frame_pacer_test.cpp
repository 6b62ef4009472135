// The camera's pictures paced to ten frames a second, whatever rate the camera films at.

#include "video/frame_pacer.h"

#include <gtest/gtest.h>

#include <random>

namespace drovash {
namespace {

struct RateCase {
    const char *name;
    double picturesPerSecond;
    int sentInTwoSeconds;
};

int SentOver(FramePacer &pacer, double from, double seconds, double picturesPerSecond,
             std::mt19937 &random) {
    // Each picture lands up to a millisecond either side of its slot.
    std::uniform_real_distribution<double> jitter(-0.001, 0.001);
    int sent = 0;
    const int pictures = static_cast<int>(seconds * picturesPerSecond);
    for (int i = 0; i < pictures; ++i)
        sent += pacer.Take(from + i / picturesPerSecond + jitter(random)) ? 1 : 0;
    return sent;
}

TEST(FramePacer, TenFramesASecondFromAnyCamera) {
    const std::vector<RateCase> cases{
        {"30 a second", 30, 20}, {"25 a second", 25, 20}, {"15 a second", 15, 20},
        {"12 a second", 12, 20}, {"10 a second", 10, 20}, {"5 a second", 5, 10},
    };
    for (const RateCase &c : cases) {
        FramePacer pacer(0.1);
        std::mt19937 random(3);
        const int sent = SentOver(pacer, 100.0, 2.0, c.picturesPerSecond, random);
        EXPECT_NEAR(sent, c.sentInTwoSeconds, 1) << c.name;
    }
}

TEST(FramePacer, NoBurstAfterAStall) {
    FramePacer pacer(0.1);
    std::mt19937 random(5);
    SentOver(pacer, 100.0, 1.0, 30, random);
    // Three seconds without a picture, then the camera films again.
    EXPECT_NEAR(SentOver(pacer, 104.0, 1.0, 30, random), 10, 1);
}

} // namespace
} // namespace drovash
