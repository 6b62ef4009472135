#pragma once
// The process's one audio device, on SDL's own audio, with the mixing
// channels of every table that uses it. Each table opens it and takes
// channels of its own; the last table to close it shuts it. Every sound file
// of the game is 22,050 Hz mono, so the device takes that format and a wave
// in it is played straight from its file's pages.

#include "sound/channel_mix.h"

#include <QString>

#include <memory>

namespace drovash {

struct SdlAudioLibrary;

class AudioDevice {
public:
    static constexpr int Frequency = 22050;

    // The device for one more table, or null with the reason in `error`.
    static AudioDevice *Open(QString &error);
    // One table less; the last one closes the device.
    void Close();

    // The first of `count` new channels, silent and at full volume.
    int TakeChannels(int count);
    // A wave file for the device: read from its pages as it plays when it is
    // in the device's format, otherwise decoded and converted; null when it
    // cannot be read.
    std::unique_ptr<Wave> LoadWave(const QString &path) const;
    // Plays `wave` on `channel` in place of what it played; `loops` more
    // times after the first, -1 for ever. The wave must outlive the play.
    bool Play(int channel, const Wave &wave, int loops);
    void Halt(int channel);
    bool Playing(int channel) const;
    void SetVolume(int channel, int volume); // 0 to FullChannelVolume
    // SDL's word on the last thing that failed, a file or the device.
    QString LastError() const;

private:
    AudioDevice() = default;
    static void Fill(void *device, unsigned char *stream, int bytes);
    bool Valid(int channel) const;

    class Locked;
    const SdlAudioLibrary *sdl_ = nullptr;
    unsigned int id_ = 0;
    int opens_ = 0;
    std::vector<MixChannel> channels_;
    std::vector<std::int32_t> sum_;
};

} // namespace drovash
