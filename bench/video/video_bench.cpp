// What one video frame costs: the sender fits a camera picture to 320 x 240 and compresses it,
// each receiver decodes it once. A stream needs ten of each a second; the bytes counter is the
// frame's size, so ten frames must stay within 200 KB/s.

#include "video/frame_codec.h"
#include "video/pictures.h"

#include <benchmark/benchmark.h>

namespace drovash {
namespace {

void CaptureFrame(benchmark::State &state) {
    const QImage camera = testing::CameraLikePicture(640, 480);
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray frame = EncodeFrame(camera);
        bytes = frame.size();
        benchmark::DoNotOptimize(frame.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["KB/s at 10 fps"] = static_cast<double>(bytes) * kFramesPerSecond / 1024.0;
}
BENCHMARK(CaptureFrame);

void ShowFrame(benchmark::State &state) {
    const QByteArray frame = EncodeFrame(testing::CameraLikePicture(640, 480));
    for (auto _ : state) {
        const QImage picture = DecodeFrame(frame);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(ShowFrame);

} // namespace
} // namespace drovash
