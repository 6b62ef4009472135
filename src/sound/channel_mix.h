#pragma once
// The mixing of a table's sounds: every channel adds its wave at its own
// volume, once or looped, and the sum is clipped to 16 bits. Runs on the
// audio thread, so it allocates nothing.

#include "sound/mapped_file.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace drovash {

// A sound in the device's format, 16-bit mono at its rate: decoded into
// memory, or read from its file's own pages as it plays, so that a long sound
// such as the music holds only the pages about to be played.
class Wave {
public:
    explicit Wave(std::vector<std::int16_t> decoded)
        : decoded_(std::move(decoded)), samples_(decoded_) {}
    Wave(MappedFile file, std::span<const std::int16_t> samples)
        : file_(std::move(file)), samples_(samples) {}
    Wave(const Wave &) = delete;
    Wave &operator=(const Wave &) = delete;

    std::span<const std::int16_t> Samples() const { return samples_; }
    bool ReadFromFile() const { return static_cast<bool>(file_); }
    // Samples [from, to) have just been played: a wave read from its file
    // lets the pages played past go, the file bringing them back when needed.
    // It does so each time the play crosses into a new block of pages (and
    // at the end), letting go of everything before that block, since
    // touching a page maps its neighbours too.
    void Played(std::size_t from, std::size_t to) const;

private:
    std::vector<std::int16_t> decoded_;
    MappedFile file_;
    std::span<const std::int16_t> samples_;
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
