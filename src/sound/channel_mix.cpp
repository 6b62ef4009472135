#include "sound/channel_mix.h"

#include <algorithm>
#include <limits>

namespace drovash {

void MixChannels(std::span<MixChannel> channels, std::span<std::int16_t> out,
                 std::span<std::int32_t> sum) {
    const std::size_t length = std::min(out.size(), sum.size());
    std::fill_n(sum.begin(), length, 0);
    for (MixChannel &channel : channels) {
        std::size_t at = 0;
        while (channel.wave && at < length) {
            const std::vector<std::int16_t> &samples = channel.wave->samples;
            if (channel.position >= samples.size()) {
                if (channel.loops == 0 || samples.empty()) {
                    channel.wave = nullptr;
                    break;
                }
                if (channel.loops > 0)
                    --channel.loops;
                channel.position = 0;
            }
            const std::size_t count = std::min(length - at, samples.size() - channel.position);
            for (std::size_t i = 0; i < count; ++i)
                sum[at + i] += samples[channel.position + i] * channel.volume / FullChannelVolume;
            at += count;
            channel.position += count;
        }
        // A wave that ended exactly here is over now, not a buffer later.
        if (channel.wave && channel.position >= channel.wave->samples.size() && channel.loops == 0)
            channel.wave = nullptr;
    }
    constexpr std::int32_t Low = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t High = std::numeric_limits<std::int16_t>::max();
    for (std::size_t i = 0; i < length; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(sum[i], Low, High));
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(length), out.end(), std::int16_t{0});
}

} // namespace drovash
