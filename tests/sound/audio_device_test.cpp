// The process's audio device as the process ends with a table still open.

#include "sound/audio_device.h"
#include "support/audio_driver.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace drovash {
namespace {

AudioDevice *openDevice = nullptr;

// Registered before the device is first opened, so it runs after anything
// torn down at exit that was made with the device, as SDL's audio thread may.
void TouchTheDeviceAtExit() {
    const bool playing = openDevice->Playing(0);
    std::_Exit(playing ? 0 : 3);
}

TEST(AudioDevice, OutlivesTheProcessesEndWithATableStillOpen) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, device not yet made
    EXPECT_EXIT(
        {
            testing::AudioDriver driver("dummy");
            std::atexit(&TouchTheDeviceAtExit);
            QString error;
            openDevice = AudioDevice::Open(error);
            if (!openDevice)
                std::_Exit(2);
            // Kept to the end, as an open table keeps its waves.
            const Wave *wave =
                openDevice->LoadWave(QStringLiteral(DROVASH_COMMON_DIR "/music/majiang.wav"))
                    .release();
            const int channel = openDevice->TakeChannels(1);
            if (!wave || !openDevice->Play(channel, *wave, -1))
                std::_Exit(2);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace drovash
