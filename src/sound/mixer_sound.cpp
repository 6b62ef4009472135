#include "sound/mixer_sound.h"

#include "sound/sound_files.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace drovash {
namespace {

// The rate of every sound file: nothing is resampled when a sound is loaded.
constexpr int Frequency = 22050;
constexpr int OutputChannels = 1; // every sound file is mono
constexpr int ChunkSamples = 512; // about 23 ms

QString In(const QString &folder, const QString &file) {
    return folder + u'/' + file;
}

} // namespace

MixerSound::MixerSound(Folders folders, bool &voiceOn)
    : folders_(std::move(folders)), voiceOn_(voiceOn) {}

MixerSound::~MixerSound() {
    if (open_)
        for (int slot = 0; slot < Slots; ++slot)
            Mix_HaltChannel(base_ + slot);
    for (Mix_Chunk *wave : std::as_const(waves_))
        if (wave)
            Mix_FreeChunk(wave);
    if (open_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void MixerSound::InitSound() {
    if (open_)
        return;
    // The toolkit handles the signals; SDL must not take them over.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return DeviceFailed();
    // SDL_mixer counts the opens of its one device, so every table of the
    // process opens it and the last to close it shuts it.
    if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, OutputChannels, ChunkSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return DeviceFailed();
    }
    open_ = true;
    const int opens = Mix_QuerySpec(nullptr, nullptr, nullptr);
    base_ = opens <= 1 ? 0 : Mix_AllocateChannels(-1);
    Mix_AllocateChannels(base_ + Slots);
    for (int slot = 0; slot < Slots; ++slot) {
        Mix_HaltChannel(base_ + slot);
        Mix_Volume(base_ + slot, MIX_MAX_VOLUME);
    }
    musicVolume_ = MIX_MAX_VOLUME;
}

void MixerSound::StartMusic() {
    if (!voiceOn_)
        return;
    InitSound();
    if (!voiceOn_)
        return;
    StopMusic();
    PlayMusic(QLatin1StringView(BackgroundMusic), true);
    SetMusicVolume(FullMusicVolume);
}

void MixerSound::DeviceFailed() {
    voiceOn_ = false;
}

Mix_Chunk *MixerSound::Wave(const QString &path) {
    const auto known = waves_.constFind(path);
    if (known != waves_.constEnd())
        return *known;
    Mix_Chunk *wave = Mix_LoadWAV(path.toLocal8Bit().constData());
    waves_.insert(path, wave);
    return wave;
}

bool MixerSound::Start(const QString &path, int slot, int loops) {
    if (!open_)
        return false;
    Mix_HaltChannel(base_ + slot);
    started_[static_cast<std::size_t>(slot)].clear();
    Mix_Chunk *wave = Wave(path);
    if (!wave || Mix_PlayChannel(base_ + slot, wave, loops) < 0)
        return false;
    started_[static_cast<std::size_t>(slot)] = path;
    return true;
}

void MixerSound::PlayMusic(const QString &file, bool loop) {
    if (!Start(In(folders_.music, file), MusicSlot, loop ? -1 : 0))
        DeviceFailed();
}

void MixerSound::PlayEffect(const QString &file, int channel) {
    if (channel >= 0 && channel < SoundChannel::Count)
        Start(In(folders_.effects, file), channel, 0);
}

void MixerSound::PlayVoice(const QString &file, int channel) {
    if (channel >= 0 && channel < SoundChannel::Count)
        Start(In(folders_.voices, file), channel, 0);
}

void MixerSound::StopMusic() {
    if (!open_)
        return DeviceFailed();
    Mix_HaltChannel(base_ + MusicSlot);
    started_[MusicSlot].clear();
}

void MixerSound::SetMusicVolume(int volume) {
    const std::optional<int> mixer = MixerVolume(volume);
    if (!mixer)
        return;
    if (!open_)
        return DeviceFailed();
    musicVolume_ = *mixer;
    Mix_Volume(base_ + MusicSlot, musicVolume_);
}

void MixerSound::StopEffects() {
    if (!open_)
        return DeviceFailed();
    // Every voice channel that holds a sound stops, whichever were used
    // before; the table's own effects play out.
    for (int slot = 0; slot < SoundChannel::Effects; ++slot) {
        if (Mix_Playing(base_ + slot))
            Mix_HaltChannel(base_ + slot);
        started_[static_cast<std::size_t>(slot)].clear();
    }
}

void MixerSound::ToggleSettingsWindow() {
    if (ToggleSettings)
        ToggleSettings();
}

void MixerSound::HideSettingsWindow() {
    if (HideSettings)
        HideSettings();
}

QString MixerSound::Playing(int slot) const {
    if (!open_ || !Mix_Playing(base_ + slot))
        return {};
    return started_[static_cast<std::size_t>(slot)];
}

QString MixerSound::PlayingOn(int channel) const {
    if (channel < 0 || channel >= SoundChannel::Count)
        return {};
    return Playing(channel);
}

QString MixerSound::MusicPlaying() const {
    return Playing(MusicSlot);
}

} // namespace drovash
