// Waves played straight from their files: which files qualify, and the pages
// a played wave lets go.

#include "sound/audio_device.h"
#include "sound/wave_file.h"
#include "support/pages_in_memory.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <numeric>
#include <string>
#include <vector>

namespace drovash {
namespace {

// Test waves are written at the device's own rate, the only rate played straight from the file.
constexpr int Rate = AudioDevice::Frequency;

// Writes the low bytes of value first, as WAV fields are little-endian, so Le(0x1234, 2) gives the
// bytes 0x34, 0x12.
std::string Le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xff);
    return out;
}

// The size field holds the unpadded body size, while the body is padded to an even length. So
// "abc" is recorded as 3 and followed by one zero byte.
std::string Chunk(const std::string &name, const std::string &body) {
    std::string padded = body;
    if (padded.size() % 2)
        padded += '\0';
    return name + Le(static_cast<std::uint32_t>(body.size()), 4) + padded;
}

// Builds a 16-byte fmt chunk: format tag (1 PCM, 3 floating point), channels, rate, bytes per
// second as rate times block, block size and bits. Mono 16-bit gives block 2.
std::string Format(int pcm, int channels, int rate, int bits) {
    const int block = channels * bits / 8;
    return Chunk("fmt ", Le(pcm, 2) + Le(channels, 2) + Le(rate, 4) +
                             Le(static_cast<std::uint32_t>(rate * block), 4) + Le(block, 2) +
                             Le(bits, 2));
}

std::string Samples(const std::vector<std::int16_t> &samples) {
    std::string out;
    for (std::int16_t s : samples)
        out += Le(static_cast<std::uint16_t>(s), 2);
    return out;
}

// The RIFF size counts the four bytes of WAVE plus every chunk after it.
std::string Riff(const std::string &chunks) {
    return "RIFF" + Le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// A view over the string's own bytes, valid only while that string lives.
std::span<const std::byte> Bytes(const std::string &file) {
    return std::as_bytes(std::span(file.data(), file.size()));
}

TEST(WaveFile, OnlyWhole16BitMonoPcmAtTheDevicesRateIsPlayedFromItsBytes) {
    const std::string data = Chunk("data", Samples({100, -200, 300}));
    struct Case {
        const char *name;
        std::string file;
        bool plain;
    };
    // Lengths: the RIFF header is 12 bytes and the fmt chunk 24, giving 36. The LIST chunk adds 12
    // for 48, so cutting to 47 drops its pad byte. The data chunk takes the plain file to 50, so
    // cutting to 48 keeps only 4 of its 6 sample bytes.
    const Case cases[] = {
        {"plain", Riff(Format(1, 1, Rate, 16) + data), true},
        {"after an odd-sized chunk", Riff(Format(1, 1, Rate, 16) + Chunk("LIST", "abc") + data),
         true},
        {"stereo", Riff(Format(1, 2, Rate, 16) + data), false},
        {"another rate", Riff(Format(1, 1, 44100, 16) + data), false},
        {"8-bit", Riff(Format(1, 1, Rate, 8) + data), false},
        {"floating point", Riff(Format(3, 1, Rate, 16) + data), false},
        {"samples before their format", Riff(data + Format(1, 1, Rate, 16)), false},
        {"no samples", Riff(Format(1, 1, Rate, 16)), false},
        // The padding byte of an odd last chunk is missing: the walk ends.
        {"an odd chunk last, unpadded",
         Riff(Format(1, 1, Rate, 16) + Chunk("LIST", "abc")).substr(0, 47), false},
        {"samples cut short", Riff(Format(1, 1, Rate, 16) + data).substr(0, 48), false},
        {"not a wave", "RIFX" + Riff(Format(1, 1, Rate, 16) + data).substr(4), false},
        {"empty", "", false},
    };
    for (const Case &c : cases) {
        // The result is empty unless every rule holds. When it holds, the samples are the three
        // written, read straight from the given bytes.
        const auto samples = PlainWaveSamples(Bytes(c.file), Rate);
        ASSERT_EQ(samples.has_value(), c.plain) << c.name;
        if (c.plain) {
            EXPECT_EQ(std::vector(samples->begin(), samples->end()),
                      (std::vector<std::int16_t>{100, -200, 300}))
                << c.name;
        }
    }
}

TEST(WaveFile, EverySoundOfTheGameIsPlayedFromItsFile) {
    int sounds = 0;
    // Walks every .wav under the common directory and its subfolders. Each must map, read from its
    // file and hold samples, and there must be more than 30.
    for (QDirIterator it(QStringLiteral(DROVASH_COMMON_DIR), {QStringLiteral("*.wav")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext(); ++sounds) {
        const QString path = it.next();
        const std::unique_ptr<Wave> wave = MapPlainWaveFile(path, Rate);
        ASSERT_TRUE(wave && wave->ReadFromFile()) << path.toStdString();
        EXPECT_FALSE(wave->Samples().empty()) << path.toStdString();
    }
    EXPECT_GT(sounds, 30);
}

// A wave of many pages, mixed a buffer at a time as the audio thread does.
TEST(WaveFile, PagesPlayedPastLeaveMemoryAndComeBackWhenTheWaveLoops) {
    // 64K samples (128 KiB) in a rising ramp, so each position holds a known value.
    std::vector<std::int16_t> written(64 * 1024);
    std::iota(written.begin(), written.end(), std::int16_t{-5000});
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.wav"));
    QFile out(path);
    const std::string file = Riff(Format(1, 1, Rate, 16) + Chunk("data", Samples(written)));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file.data(), static_cast<qint64>(file.size()));
    out.close();

    const std::unique_ptr<Wave> wave = MapPlainWaveFile(path, Rate);
    ASSERT_TRUE(wave);
    const std::span<const std::int16_t> samples = wave->Samples();
    const auto pages = [&](std::size_t from, std::size_t to) {
        return PagesInMemory(samples.data() + from,
                             static_cast<std::int64_t>((to - from) * sizeof(std::int16_t)));
    };
    // Loops 1 plays the wave twice and then releases the channel.
    std::vector<MixChannel> channels{{wave.get(), 0, 1, FullChannelVolume}};
    std::vector<std::int16_t> heard(2048), all;
    std::vector<std::int32_t> sum(heard.size());
    const auto mixUntil = [&](std::size_t samplesHeard) {
        while (all.size() < samplesHeard) {
            MixChannels(channels, heard, sum);
            all.insert(all.end(), heard.begin(), heard.end());
        }
    };

    // After half the wave, the pages of the first half must be out of memory, bar the last 4096
    // samples before the playing point.
    mixUntil(written.size() / 2);
    EXPECT_EQ(pages(0, written.size() / 2 - 4096), 0) << "played pages are still held";
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // The address of the sample now playing, rounded down to its page, must be resident.
    const auto playing = reinterpret_cast<std::uintptr_t>(&samples[written.size() / 2]);
    ASSERT_EQ(PagesInMemory(reinterpret_cast<const void *>(playing / page * page),
                            static_cast<std::int64_t>(page)),
              1)
        << "the page now playing";

    // With 2048-sample buffers a pass is exactly 32 buffers. Mixing to twice the length therefore
    // covers the rest of the first pass and all of the loop.
    mixUntil(written.size() * 2); // to the end, once more, and silence
    EXPECT_EQ(channels[0].wave, nullptr);
    EXPECT_EQ(pages(0, written.size()), 0);
    std::vector<std::int16_t> twice = written;
    twice.insert(twice.end(), written.begin(), written.end());
    // Cut to two passes before comparing, so any trailing silence is not part of the check.
    all.resize(twice.size());
    EXPECT_EQ(all, twice);
}

} // namespace
} // namespace drovash
