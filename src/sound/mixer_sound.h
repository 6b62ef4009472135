#pragma once
// The table's sound on SDL2_mixer: the music and the six effect channels of
// one table on channels of their own, so several tables can share the one
// audio device a process has. Each wave file is decoded once and kept, so a
// card click never reads the disk.

#include "sound/sound.h"

#include <QHash>
#include <QString>

#include <array>
#include <functional>

struct Mix_Chunk;

namespace drovash {
struct SdlMixerLibrary;
}

namespace drovash {

class MixerSound final : public Sound {
public:
    struct Folders {
        QString music;
        QString effects;
        QString voices;
    };

    explicit MixerSound(Folders folders);
    ~MixerSound() override;
    MixerSound(const MixerSound &) = delete;
    MixerSound &operator=(const MixerSound &) = delete;

    // Opens the audio device; without one the device counts as failed and
    // everything after stays silent.
    void InitSound();
    // The start of a table: the background music at full volume, when the
    // device works.
    void StartMusic();
    bool DeviceOpen() const { return open_; }
    // Told once, when the device first fails.
    std::function<void()> DeviceLost;

    void PlayMusic(const QString &file, bool loop) override;
    void PlayEffect(const QString &file, int channel) override;
    void PlayVoice(const QString &file, int channel) override;
    void StopMusic() override;
    void StopMusicIfPlaying(const QString &file) override;
    void SetMusicVolume(int volume) override;
    void StopEffects() override;
    void SetPlayerVolumes(int musicPercent, int effectsPercent) override;
    bool DeviceFailed() const override { return failed_; }
    void ToggleSettingsWindow() override;
    void HideSettingsWindow() override;

    // The settings window, once the table has one.
    std::function<void()> ToggleSettings;
    std::function<void()> HideSettings;

    // The file playing on an effect channel now, or empty.
    QString PlayingOn(int channel) const;
    QString MusicPlaying() const;
    int MusicMixerVolume() const { return musicVolume_; }
    int EffectsMixerVolume() const { return effectsVolume_; }

private:
    static constexpr int MusicSlot = SoundChannel::Count;
    static constexpr int Slots = SoundChannel::Count + 1;

    Mix_Chunk *Wave(const QString &path);
    bool Start(const QString &path, int slot, int loops);
    void Failed();
    void ApplyMusicVolume();
    QString Playing(int slot) const;

    Folders folders_;
    const SdlMixerLibrary *sdl_ = nullptr; // loaded with the first device opening
    QString loadError_;
    bool open_ = false;
    bool failed_ = false;
    int base_ = 0;                           // the first mixer channel of this table
    int tableMusicVolume_ = FullMusicVolume; // as the table last set it
    int musicPercent_ = 100;
    int effectsPercent_ = 100;
    int musicVolume_ = 128;             // on the mixer's scale
    int effectsVolume_ = 128;           // on the mixer's scale
    QHash<QString, Mix_Chunk *> waves_; // failed files too, as null
    std::array<QString, Slots> started_;
};

} // namespace drovash
