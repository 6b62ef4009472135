// What a card click costs the window thread: the click's effect started on
// the effects channel of an open device, after its first play. Beside it, the
// reference of reading the same wave from disk, which a click must not pay.
// Runs on SDL's dummy driver unless SDL_AUDIODRIVER names another.

#include "sound/mixer_sound.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace drovash {
namespace {

const QString Common = QStringLiteral(DROVASH_COMMON_DIR);

void CardClickEffect(benchmark::State &state) {
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
    MixerSound sound({Common + "/music", Common + "/pk", Common + "/zop"});
    sound.InitSound();
    if (!sound.DeviceOpen()) {
        state.SkipWithError("no audio device");
        return;
    }
    const QString click = QStringLiteral("sys020.wav");
    sound.PlayEffect(click, SoundChannel::Effects); // the first play decodes the wave
    for (auto _ : state) {
        sound.PlayEffect(click, SoundChannel::Effects);
        sound.SetMusicVolume(FullMusicVolume);
    }
}
BENCHMARK(CardClickEffect);

void ReadClickWaveFromDisk(benchmark::State &state) {
    const QString path = Common + "/pk/sys020.wav";
    for (auto _ : state) {
        QFile wave(path);
        if (!wave.open(QIODevice::ReadOnly))
            return state.SkipWithError("no wave file");
        benchmark::DoNotOptimize(wave.readAll());
    }
}
BENCHMARK(ReadClickWaveFromDisk);

} // namespace
} // namespace drovash
