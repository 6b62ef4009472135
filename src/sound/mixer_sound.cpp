#include "sound/mixer_sound.h"

#include "sound/sdl_mixer_library.h"
#include "sound/sound_files.h"

#include <algorithm>
#include <cstdio>

namespace drovash {
namespace {

// The rate of every sound file: nothing is resampled when a sound is loaded.
constexpr int Frequency = 22050;
constexpr int OutputChannels = 1;  // every sound file is mono
constexpr int ChunkSamples = 2048; // about 93 ms

QString In(const QString &folder, const QString &file) {
    return folder + u'/' + file;
}

int Percent(int percent) {
    return std::clamp(percent, 0, 100);
}

} // namespace

MixerSound::MixerSound(Folders folders) : folders_(std::move(folders)) {}

MixerSound::~MixerSound() {
    if (open_)
        for (int slot = 0; slot < Slots; ++slot)
            sdl_->HaltChannel(base_ + slot);
    for (Mix_Chunk *wave : std::as_const(waves_))
        if (wave)
            sdl_->FreeChunk(wave);
    if (open_) {
        sdl_->CloseAudio();
        sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void MixerSound::InitSound() {
    if (open_)
        return;
    sdl_ = SdlMixerLibrary::Load(loadError_);
    if (!sdl_)
        return Failed();
    // The toolkit handles the signals; SDL must not take them over.
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0)
        return Failed();
    // SDL_mixer counts the opens of its one device, so every table of the
    // process opens it and the last to close it shuts it.
    if (sdl_->OpenAudio(Frequency, AUDIO_S16SYS, OutputChannels, ChunkSamples) != 0) {
        sdl_->QuitSubSystem(SDL_INIT_AUDIO);
        return Failed();
    }
    open_ = true;
    const int opens = sdl_->QuerySpec(nullptr, nullptr, nullptr);
    base_ = opens <= 1 ? 0 : sdl_->AllocateChannels(-1);
    sdl_->AllocateChannels(base_ + Slots);
    for (int slot = 0; slot < Slots; ++slot)
        sdl_->HaltChannel(base_ + slot);
    SetPlayerVolumes(musicPercent_, effectsPercent_);
}

void MixerSound::StartMusic() {
    InitSound();
    if (failed_)
        return;
    StopMusic();
    PlayMusic(QLatin1StringView(BackgroundMusic), true);
    SetMusicVolume(FullMusicVolume);
}

// The player's switches stay as they are: a failed device is the mixer's
// own state, and only the music and the voices give way to it.
void MixerSound::Failed() {
    if (failed_)
        return;
    failed_ = true;
    const QByteArray why = sdl_ ? QByteArray(sdl_->GetError()) : loadError_.toLocal8Bit();
    std::fprintf(stderr, "drovash: no sound: %s\n", why.constData());
    if (DeviceLost)
        DeviceLost();
}

Mix_Chunk *MixerSound::Wave(const QString &path) {
    const auto known = waves_.constFind(path);
    if (known != waves_.constEnd())
        return *known;
    Mix_Chunk *wave = sdl_->LoadWAV_RW(sdl_->RWFromFile(path.toLocal8Bit().constData(), "rb"), 1);
    waves_.insert(path, wave);
    return wave;
}

bool MixerSound::Start(const QString &path, int slot, int loops) {
    if (!open_)
        return false;
    sdl_->HaltChannel(base_ + slot);
    started_[static_cast<std::size_t>(slot)].clear();
    Mix_Chunk *wave = Wave(path);
    if (!wave || sdl_->PlayChannelTimed(base_ + slot, wave, loops, -1) < 0)
        return false;
    started_[static_cast<std::size_t>(slot)] = path;
    return true;
}

void MixerSound::PlayMusic(const QString &file, bool loop) {
    if (failed_ || !Start(In(folders_.music, file), MusicSlot, loop ? -1 : 0))
        Failed();
}

void MixerSound::PlayEffect(const QString &file, int channel) {
    if (channel >= 0 && channel < SoundChannel::Count)
        Start(In(folders_.effects, file), channel, 0);
}

void MixerSound::PlayVoice(const QString &file, int channel) {
    if (!failed_ && channel >= 0 && channel < SoundChannel::Count)
        Start(In(folders_.voices, file), channel, 0);
}

void MixerSound::StopMusic() {
    if (!open_)
        return Failed();
    sdl_->HaltChannel(base_ + MusicSlot);
    started_[MusicSlot].clear();
}

void MixerSound::StopMusicIfPlaying(const QString &file) {
    if (open_ && started_[MusicSlot] == In(folders_.music, file))
        StopMusic();
}

void MixerSound::SetMusicVolume(int volume) {
    if (!MixerVolume(volume))
        return;
    if (!open_)
        return Failed();
    tableMusicVolume_ = volume;
    ApplyMusicVolume();
}

void MixerSound::ApplyMusicVolume() {
    musicVolume_ = *MixerVolume(tableMusicVolume_) * musicPercent_ / 100;
    if (open_)
        sdl_->Volume(base_ + MusicSlot, musicVolume_);
}

void MixerSound::SetPlayerVolumes(int musicPercent, int effectsPercent) {
    musicPercent_ = Percent(musicPercent);
    effectsPercent_ = Percent(effectsPercent);
    effectsVolume_ = MIX_MAX_VOLUME * effectsPercent_ / 100;
    if (open_)
        for (int slot = 0; slot < SoundChannel::Count; ++slot)
            sdl_->Volume(base_ + slot, effectsVolume_);
    ApplyMusicVolume();
}

void MixerSound::StopEffects() {
    if (!open_)
        return Failed();
    // Every voice channel that holds a sound stops, whichever were used
    // before; the table's own effects play out.
    for (int slot = 0; slot < SoundChannel::Effects; ++slot) {
        if (sdl_->Playing(base_ + slot))
            sdl_->HaltChannel(base_ + slot);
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
    if (!open_ || !sdl_->Playing(base_ + slot))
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
