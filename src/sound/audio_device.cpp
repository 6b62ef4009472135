/*
 * Keeps one SDL audio device for the whole process, counted by opens and shared by every table.
 * Open asks SDL for 16-bit mono at Frequency and unpauses the device; from then on SDL's audio
 * thread calls Fill, which mixes channels_ through the sum_ scratch buffer. Tables take blocks of
 * channels with TakeChannels and drive them with Play, Halt and SetVolume, each under Locked so
 * the audio thread never sees a half-made change. Close shuts the device only when the last opener
 * leaves.
 */
#include "sound/audio_device.h"

#include "sound/sdl_audio_library.h"
#include "sound/wave_file.h"

#include <algorithm>
#include <cstring>

namespace drovash {
namespace {

// 2048 samples at 22,050 Hz is 2048 / 22050 ≈ 0.093 s per callback; it also sizes sum_, the
// longest piece Fill mixes at once.
constexpr int ChunkSamples = 2048; // about 93 ms

} // namespace

// The audio thread is held off while the channels change.
class AudioDevice::Locked {
public:
    // While a Locked lives SDL does not run the Fill callback, so the table's thread can resize or
    // rewrite channels_ without Fill reading it halfway.
    explicit Locked(const AudioDevice &device) : device_(device) {
        device_.sdl_->LockAudioDevice(device_.id_);
    }
    ~Locked() { device_.sdl_->UnlockAudioDevice(device_.id_); }
    Locked(const Locked &) = delete;
    Locked &operator=(const Locked &) = delete;

private:
    const AudioDevice &device_;
};

AudioDevice *AudioDevice::Open(QString &error) {
    // Never destroyed: a table still open as the process ends leaves SDL's
    // audio thread mixing its channels until the very end.
    static AudioDevice &device = *new AudioDevice;
    // A later table only adds to the count; the device, its channels and SDL stay as the first
    // opener set them.
    if (device.opens_ > 0) {
        ++device.opens_;
        return &device;
    }
    const SdlAudioLibrary *sdl = SdlAudioLibrary::Load(error);
    if (!sdl)
        return nullptr;
    // The toolkit handles the signals; SDL must not take them over.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // On failure nothing is kept: opens_ stays 0, so the next Open tries again from the start.
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = QString::fromUtf8(sdl->GetError());
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Frequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = ChunkSamples;
    wanted.callback = &AudioDevice::Fill;
    wanted.userdata = &device;
    // SDL converts to whatever the hardware takes.
    const SDL_AudioDeviceID id = sdl->OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (id == 0) {
        error = QString::fromUtf8(sdl->GetError());
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device.sdl_ = sdl;
    device.id_ = id;
    device.opens_ = 1;
    device.channels_.clear();
    device.sum_.assign(ChunkSamples, 0);
    sdl->PauseAudioDevice(id, 0);
    return &device;
}

void AudioDevice::Close() {
    // A Close with no open behind it does nothing; otherwise only the call that brings the count
    // to zero shuts the device.
    if (opens_ == 0 || --opens_ > 0)
        return;
    sdl_->CloseAudioDevice(id_);
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    id_ = 0;
    channels_.clear();
}

void AudioDevice::Fill(void *device, unsigned char *stream, int bytes) {
    auto &self = *static_cast<AudioDevice *>(device);
    // bytes counts bytes of 16-bit samples, so 4096 bytes give 2048 samples; a negative count
    // gives an empty span.
    std::span<std::int16_t> out(reinterpret_cast<std::int16_t *>(stream),
                                static_cast<std::size_t>(std::max(bytes, 0)) / 2);
    // SDL asks for the chunk it was given; should it ask for more, in parts.
    while (!out.empty()) {
        // Each piece is at most sum_.size() samples, the working space MixChannels needs: a
        // request of 5000 samples mixes as 2048, 2048 and 904.
        const std::size_t part = std::min(out.size(), self.sum_.size());
        MixChannels(self.channels_, out.first(part), self.sum_);
        out = out.subspan(part);
    }
}

int AudioDevice::TakeChannels(int count) {
    const Locked locked(*this);
    // The new channels are appended, so with 7 already taken a call for 7 returns 7 and the caller
    // owns channels 7 to 13.
    const int first = static_cast<int>(channels_.size());
    channels_.resize(channels_.size() + static_cast<std::size_t>(std::max(count, 0)));
    return first;
}

std::unique_ptr<Wave> AudioDevice::LoadWave(const QString &path) const {
    if (std::unique_ptr<Wave> plain = MapPlainWaveFile(path, Frequency))
        return plain;
    SDL_AudioSpec fileFormat{};
    Uint8 *buffer = nullptr;
    Uint32 length = 0;
    if (!sdl_->LoadWAV_RW(sdl_->RWFromFile(path.toLocal8Bit().constData(), "rb"), 1, &fileFormat,
                          &buffer, &length))
        return nullptr;
    SDL_AudioCVT convert{};
    const int needed = sdl_->BuildAudioCVT(&convert, fileFormat.format, fileFormat.channels,
                                           fileFormat.freq, AUDIO_S16SYS, 1, Frequency);
    if (needed < 0) {
        sdl_->FreeWAV(buffer);
        return nullptr;
    }
    // The samples are copied once, into room for the conversion, which works
    // in place.
    const std::size_t room =
        static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(convert.len_mult, 1));
    std::vector<std::int16_t> samples((room + 1) / 2);
    std::memcpy(samples.data(), buffer, length);
    sdl_->FreeWAV(buffer);
    // A zero from BuildAudioCVT means the file is already in the device's format, so the spare
    // room is dropped and no conversion runs.
    if (needed == 0) {
        samples.resize(length / 2);
        return std::make_unique<Wave>(std::move(samples));
    }
    convert.buf = reinterpret_cast<Uint8 *>(samples.data());
    convert.len = static_cast<int>(length);
    if (sdl_->ConvertAudio(&convert) != 0)
        return nullptr;
    samples.resize(static_cast<std::size_t>(convert.len_cvt) / 2);
    samples.shrink_to_fit();
    return std::make_unique<Wave>(std::move(samples));
}

bool AudioDevice::Valid(int channel) const {
    return channel >= 0 && channel < static_cast<int>(channels_.size());
}

bool AudioDevice::Play(int channel, const Wave &wave, int loops) {
    const Locked locked(*this);
    if (!Valid(channel))
        return false;
    MixChannel &c = channels_[static_cast<std::size_t>(channel)];
    c.wave = &wave;
    c.position = 0;
    c.loops = loops;
    return true;
}

void AudioDevice::Halt(int channel) {
    const Locked locked(*this);
    if (Valid(channel))
        channels_[static_cast<std::size_t>(channel)].wave = nullptr;
}

bool AudioDevice::Playing(int channel) const {
    const Locked locked(*this);
    return Valid(channel) && channels_[static_cast<std::size_t>(channel)].wave != nullptr;
}

QString AudioDevice::LastError() const {
    return QString::fromUtf8(sdl_->GetError());
}

void AudioDevice::SetVolume(int channel, int volume) {
    const Locked locked(*this);
    if (Valid(channel))
        channels_[static_cast<std::size_t>(channel)].volume =
            std::clamp(volume, 0, FullChannelVolume);
}

} // namespace drovash
