// The mixing of a table's channels: plays, loops, volumes and clipping.

#include "sound/channel_mix.h"

#include <gtest/gtest.h>

#include <vector>

namespace drovash {
namespace {

// Out starts full of 7s so that a sample MixChannels fails to write shows up in the result. This
// includes the silence after a wave ends. Sum is a 32-bit scratch buffer of the same length.
std::vector<std::int16_t> Mix(std::vector<MixChannel> &channels, std::size_t length) {
    std::vector<std::int16_t> out(length, 7); // stale bytes must not survive
    std::vector<std::int32_t> sum(length);
    MixChannels(channels, out, sum);
    return out;
}

TEST(ChannelMix, PlaysLoopsAndVolumesAsEachChannelSays) {
    const Wave three{{1000, 2000, 3000}};
    const Wave two{{100, 200}};
    struct Case {
        const char *name;
        const Wave *wave;
        int loops, volume;
        std::size_t length;
        std::vector<std::int16_t> heard;
        bool stillPlaying;
    };
    // Volume 128 is full, and 64 halves each sample (1000 becomes 500). Loops 0 plays the wave
    // once, 1 plays it twice, and -1 plays it for ever. A channel counts as still playing while
    // its wave pointer is set. That is why volume 0 over 2 of 3 samples stays playing, and why a
    // wave ending exactly at the buffer's end is let go in the same call.
    const Case cases[] = {
        {"once, then silence", &three, 0, 128, 5, {1000, 2000, 3000, 0, 0}, false},
        {"ending with the buffer ends now", &three, 0, 128, 3, {1000, 2000, 3000}, false},
        {"once more", &two, 1, 128, 5, {100, 200, 100, 200, 0}, false},
        {"for ever", &two, -1, 128, 5, {100, 200, 100, 200, 100}, true},
        {"half volume", &three, 0, 64, 3, {500, 1000, 1500}, false},
        {"volume 0 plays silence", &three, 0, 0, 2, {0, 0}, true},
        {"no wave", nullptr, 0, 128, 2, {0, 0}, false},
    };
    for (const Case &c : cases) {
        // One channel per case with its second member 0, so each case mixes from a fresh channel.
        std::vector<MixChannel> channels{{c.wave, 0, c.loops, c.volume}};
        EXPECT_EQ(Mix(channels, c.length), c.heard) << c.name;
        EXPECT_EQ(channels[0].wave != nullptr, c.stillPlaying) << c.name;
    }
}

// The channel itself carries its place between calls. Five samples in buffers of two give 1,2 then
// 3,4 then 5 and one zero, and the wave is released in that third call.
TEST(ChannelMix, AWaveGoesOnWhereTheLastBufferLeftIt) {
    const Wave wave{{1, 2, 3, 4, 5}};
    std::vector<MixChannel> channels{{&wave, 0, 0, 128}};
    EXPECT_EQ(Mix(channels, 2), (std::vector<std::int16_t>{1, 2}));
    EXPECT_EQ(Mix(channels, 2), (std::vector<std::int16_t>{3, 4}));
    EXPECT_EQ(Mix(channels, 2), (std::vector<std::int16_t>{5, 0}));
    EXPECT_EQ(channels[0].wave, nullptr);
}

// The sums are taken wide and then clamped to 16 bits: 30000+30000=60000 gives 32767, -60000 gives
// -32768, and 1000-400=600 passes unchanged.
TEST(ChannelMix, ChannelsAddUpAndTheSumIsClippedNotWrapped) {
    const Wave loud{{30000, -30000, 1000}};
    const Wave other{{30000, -30000, -400}};
    std::vector<MixChannel> channels{{&loud, 0, 0, 128}, {&other, 0, 0, 128}};
    EXPECT_EQ(Mix(channels, 3), (std::vector<std::int16_t>{32767, -32768, 600}));
}

} // namespace
} // namespace drovash
