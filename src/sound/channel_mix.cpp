/*
 * Mixes a table's channels into one 16-bit buffer on the audio thread and lets the played pages of
 * file-backed waves go. MixChannels adds every channel into the 32-bit sum so several loud sounds
 * add without wrapping, then clips into out; after each stretch it reports the range played to
 * Wave::Played, which hands page release to MappedFile::LetGo.
 */
#include "sound/channel_mix.h"

#include <algorithm>
#include <limits>

namespace drovash {

void Wave::Played(std::size_t from, std::size_t to) const {
    // 64 kB: the pages the system maps at once around one it reads.
    constexpr std::size_t BlockSamples = 32 * 1024;
    if (!file_ || to > samples_.size())
        return;
    const std::span<const std::byte> bytes = file_.Bytes();
    // At the end the whole mapping goes, header included.
    if (to == samples_.size())
        return file_.LetGo(bytes.data(), bytes.data() + bytes.size());
    if (from / BlockSamples == to / BlockSamples)
        return;
    // Playing from 32000 to 33000 crosses from block 0 into block 1, so everything before sample
    // 32768 is let go.
    const std::size_t blockStart = to / BlockSamples * BlockSamples;
    file_.LetGo(bytes.data(), reinterpret_cast<const std::byte *>(&samples_[blockStart]));
}

void MixChannels(std::span<MixChannel> channels, std::span<std::int16_t> out,
                 std::span<std::int32_t> sum) {
    const std::size_t length = std::min(out.size(), sum.size());
    std::fill_n(sum.begin(), length, 0);
    for (MixChannel &channel : channels) {
        std::size_t at = 0;
        while (channel.wave && at < length) {
            const Wave &wave = *channel.wave;
            const std::span<const std::int16_t> samples = wave.Samples();
            const std::size_t from = std::min(channel.position, samples.size());
            // A wave of 1500 samples at position 1000 with loops 1 and length 2048 adds 500
            // samples, restarts, adds 1500 more up to 2000, then falls silent, leaving the last 48
            // to other channels.
            const std::size_t count = std::min(length - at, samples.size() - from);
            for (std::size_t i = 0; i < count; ++i)
                sum[at + i] += samples[from + i] * channel.volume / FullChannelVolume;
            wave.Played(from, from + count);
            at += count;
            channel.position = from + count;
            if (channel.position < samples.size())
                continue;
            // The wave has ended: it starts again, or the channel falls silent
            // now rather than a buffer later.
            if (channel.loops == 0 || samples.empty()) {
                channel.wave = nullptr;
            } else {
                if (channel.loops > 0)
                    --channel.loops;
                channel.position = 0;
            }
        }
    }
    constexpr std::int32_t Low = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t High = std::numeric_limits<std::int16_t>::max();
    for (std::size_t i = 0; i < length; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(sum[i], Low, High));
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(length), out.end(), std::int16_t{0});
}

} // namespace drovash
