/*
 * Recognises a RIFF/WAVE file whose format chunk is exactly 16-bit mono PCM at a given rate, and
 * returns its data chunk as a span of int16 samples. The span points into the file's own bytes,
 * with nothing copied. MapPlainWaveFile maps the file and passes it to PlainWaveSamples; if the
 * check succeeds, the mapping is moved into a Wave together with that span. Any other format, a
 * chunk that runs past the end of the file, a data chunk with no valid format before it,
 * misaligned data or a big-endian host all give nothing, and the caller decodes those files.
 */
#include "sound/wave_file.h"

#include <bit>
#include <cstring>
#include <string_view>

namespace drovash {
namespace {

// Assembles the value byte by byte, so it reads little-endian whatever the host and however the
// bytes are aligned.
std::uint32_t Little32(const std::byte *at) {
    return std::to_integer<std::uint32_t>(at[0]) | std::to_integer<std::uint32_t>(at[1]) << 8 |
           std::to_integer<std::uint32_t>(at[2]) << 16 |
           std::to_integer<std::uint32_t>(at[3]) << 24;
}

std::uint16_t Little16(const std::byte *at) {
    return static_cast<std::uint16_t>(std::to_integer<unsigned>(at[0]) |
                                      std::to_integer<unsigned>(at[1]) << 8);
}

// Compares exactly four bytes; the callers only pass offsets that have at least four bytes behind
// them.
bool Named(const std::byte *at, std::string_view name) {
    return std::memcmp(at, name.data(), 4) == 0;
}

// The "fmt " chunk of 16-bit mono PCM at the frequency.
bool PlainFormat(std::span<const std::byte> chunk, int frequency) {
    constexpr std::uint16_t Pcm = 1;
    // Checks, in order, the format tag, the channel count, the sample rate, the byte rate (rate
    // times 2, e.g. 44100 for 22050 Hz), the block size of 2 and the 16 bits per sample.
    return chunk.size() >= 16 && Little16(&chunk[0]) == Pcm && Little16(&chunk[2]) == 1 &&
           Little32(&chunk[4]) == static_cast<std::uint32_t>(frequency) &&
           Little32(&chunk[8]) == static_cast<std::uint32_t>(frequency) * 2 &&
           Little16(&chunk[12]) == 2 && Little16(&chunk[14]) == 16;
}

} // namespace

std::optional<std::span<const std::int16_t>> PlainWaveSamples(std::span<const std::byte> file,
                                                              int frequency) {
    // The samples are used as they lie in the file.
    if constexpr (std::endian::native != std::endian::little)
        return std::nullopt;
    if (file.size() < 12 || !Named(&file[0], "RIFF") || !Named(&file[8], "WAVE"))
        return std::nullopt;
    bool plain = false;
    std::size_t at = 12;
    // Each step needs an 8-byte chunk header; checking at against the size first keeps the
    // subtraction from wrapping once the padding carries at past the end.
    while (at <= file.size() && file.size() - at >= 8) {
        const std::size_t size = Little32(&file[at + 4]);
        const std::size_t body = at + 8;
        // The size is compared with the bytes that remain, so body plus size cannot overflow.
        if (size > file.size() - body)
            return std::nullopt; // cut short: left to the decoder's judgement
        const std::span<const std::byte> chunk = file.subspan(body, size);
        // A later format chunk replaces the verdict of an earlier one, and a data chunk reached
        // before any format chunk fails.
        if (Named(&file[at], "fmt ")) {
            plain = PlainFormat(chunk, frequency);
        } else if (Named(&file[at], "data")) {
            // Reading int16 values in place needs the data to start on an even offset of the
            // mapping.
            if (!plain || body % alignof(std::int16_t) != 0)
                return std::nullopt;
            // An odd data size leaves its final byte out, since size / 2 rounds down.
            return std::span(reinterpret_cast<const std::int16_t *>(chunk.data()), size / 2);
        }
        // A chunk at 12 with size 17 has its body at 20, so the next chunk starts at 20 + 17 + 1 =
        // 38.
        at = body + size + size % 2; // chunks are padded to an even length
    }
    return std::nullopt;
}

std::unique_ptr<Wave> MapPlainWaveFile(const QString &path, int frequency) {
    MappedFile file = MappedFile::Open(path);
    // A file that cannot be mapped gives null, and so does one that is not plain.
    if (!file)
        return nullptr;
    const auto samples = PlainWaveSamples(file.Bytes(), frequency);
    if (!samples)
        return nullptr;
    return std::make_unique<Wave>(std::move(file), *samples);
}

} // namespace drovash
