#pragma once
// A WAV file that is already in the device's format (16-bit mono PCM at its
// rate) is played straight from the file's pages instead of being decoded
// into memory.

#include "sound/channel_mix.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace drovash {

// Where the samples lie in a WAV file's bytes, when the file is 16-bit mono
// PCM at `frequency` and whole; nothing for any other file.
std::optional<std::span<const std::int16_t>> PlainWaveSamples(std::span<const std::byte> file,
                                                              int frequency);

// The file as a wave read from its pages, or null when it cannot be mapped
// or is not plain (the caller decodes those).
std::unique_ptr<Wave> MapPlainWaveFile(const QString &path, int frequency);

} // namespace drovash
