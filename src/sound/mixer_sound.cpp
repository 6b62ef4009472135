/*
 * Plays one table's music and effects on a block of Slots channels of the shared AudioDevice:
 * effect channels are slots 0 to SoundChannel::Count - 1, and the music is the last slot.
 * InitSound opens the device and takes the block; every play goes through Start, which halts the
 * slot, fetches a cached Wave from waves_ and records its path in started_ so Playing can answer
 * by name. A failed device sets failed_ once through Failed, after which music and voices are
 * refused while effects still try Start.
 */
#include "sound/mixer_sound.h"

#include "sound/audio_device.h"
#include "sound/sound_files.h"

#include <algorithm>
#include <cstdio>

namespace drovash {
namespace {

QString In(const QString &folder, const QString &file) {
    return folder + u'/' + file;
}

int Percent(int percent) {
    return std::clamp(percent, 0, 100);
}

} // namespace

MixerSound::MixerSound(Folders folders) : folders_(std::move(folders)) {}

// The channels fall silent before the waves they play go.
MixerSound::~MixerSound() {
    // Halting first stops the audio thread from reading the waves in waves_, which are destroyed
    // after this body.
    if (!open_)
        return;
    for (int slot = 0; slot < Slots; ++slot)
        device_->Halt(base_ + slot);
    device_->Close();
}

void MixerSound::InitSound() {
    if (open_)
        return;
    device_ = AudioDevice::Open(loadError_);
    if (!device_)
        return Failed();
    open_ = true;
    // Volumes set before the device opened are applied to the fresh channels here.
    base_ = device_->TakeChannels(Slots);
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
    const QString why = open_ ? device_->LastError() : loadError_;
    std::fprintf(stderr, "drovash: no sound: %s\n", why.toLocal8Bit().constData());
    if (DeviceLost)
        DeviceLost();
}

const Wave *MixerSound::WaveOf(const QString &path) {
    auto known = waves_.find(path);
    // A file that cannot be loaded is stored as null too, so it is not read again on each play.
    if (known == waves_.end())
        known = waves_.emplace(path, device_->LoadWave(path)).first;
    return known->second.get();
}

bool MixerSound::Start(const QString &path, int slot, int loops) {
    if (!open_)
        return false;
    device_->Halt(base_ + slot);
    // Cleared before loading, so a failed start leaves the slot reporting nothing.
    started_[static_cast<std::size_t>(slot)].clear();
    const Wave *wave = WaveOf(path);
    if (!wave || !device_->Play(base_ + slot, *wave, loops))
        return false;
    started_[static_cast<std::size_t>(slot)] = path;
    return true;
}

void MixerSound::PlayMusic(const QString &file, bool loop) {
    // Music loops as -1, for ever; once failed_ is set the call only reaches Failed, which then
    // returns at once.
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
    device_->Halt(base_ + MusicSlot);
    started_[MusicSlot].clear();
}

void MixerSound::StopMusicIfPlaying(const QString &file) {
    if (open_ && started_[MusicSlot] == In(folders_.music, file))
        StopMusic();
}

void MixerSound::SetMusicVolume(int volume) {
    // A volume MixerVolume gives nothing for is ignored, keeping the last one.
    if (!MixerVolume(volume))
        return;
    if (!open_)
        return Failed();
    tableMusicVolume_ = volume;
    ApplyMusicVolume();
}

void MixerSound::ApplyMusicVolume() {
    // With the table's volume mapping to 128 on the mixer and a player setting of 50 %, the music
    // plays at 64.
    musicVolume_ = *MixerVolume(tableMusicVolume_) * musicPercent_ / 100;
    if (open_)
        device_->SetVolume(base_ + MusicSlot, musicVolume_);
}

void MixerSound::SetPlayerVolumes(int musicPercent, int effectsPercent) {
    musicPercent_ = Percent(musicPercent);
    effectsPercent_ = Percent(effectsPercent);
    // A player setting of 75 % gives 128 * 75 / 100 = 96.
    effectsVolume_ = FullChannelVolume * effectsPercent_ / 100;
    if (open_)
        for (int slot = 0; slot < SoundChannel::Count; ++slot)
            device_->SetVolume(base_ + slot, effectsVolume_);
    ApplyMusicVolume();
}

void MixerSound::StopEffects() {
    if (!open_)
        return Failed();
    // Every voice channel that holds a sound stops, whichever were used
    // before; the table's own effects play out.
    for (int slot = 0; slot < SoundChannel::Effects; ++slot) {
        device_->Halt(base_ + slot);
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
    // The recorded path only counts while the device still plays the slot, so a wave that has
    // ended reports empty.
    if (!open_ || !device_->Playing(base_ + slot))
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
