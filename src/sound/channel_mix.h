#pragma once
// The mixing of a table's sounds: every channel adds its wave at its own
// volume, once or looped, and the sum is clipped to 16 bits. Runs on the
// audio thread, so it allocates nothing.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace drovash {

// A sound decoded to the device's format: 16-bit mono at its rate.
struct Wave {
    std::vector<std::int16_t> samples;
};

inline constexpr int FullChannelVolume = 128;

struct MixChannel {
    const Wave *wave = nullptr; // null: silent
    std::size_t position = 0;   // the next sample
    int loops = 0;              // plays left after this one; -1 for ever
    int volume = FullChannelVolume;
};

// Fills `out` with the sum of the channels, moving each on; a channel whose
// wave ends with no plays left falls silent. `sum` is working space at least
// as long as `out`.
void MixChannels(std::span<MixChannel> channels, std::span<std::int16_t> out,
                 std::span<std::int32_t> sum);

} // namespace drovash
