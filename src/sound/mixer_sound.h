#pragma once
// The table's sound on the process's audio device: the music and the six
// effect channels of one table on mixing channels of their own, so several
// tables can share the one device. Each wave file is decoded once and kept,
// so a card click never reads the disk.

#include "sound/sound.h"

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>

namespace drovash {
class AudioDevice;
class Wave;
} // namespace drovash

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

    const Wave *WaveOf(const QString &path);
    bool Start(const QString &path, int slot, int loops);
    void Failed();
    void ApplyMusicVolume();
    QString Playing(int slot) const;

    Folders folders_;
    AudioDevice *device_ = nullptr; // opened with the first sound
    QString loadError_;
    bool open_ = false;
    bool failed_ = false;
    int base_ = 0;                           // the first mixer channel of this table
    int tableMusicVolume_ = FullMusicVolume; // as the table last set it
    int musicPercent_ = 100;
    int effectsPercent_ = 100;
    int musicVolume_ = 128;                          // on the mixer's scale
    int effectsVolume_ = 128;                        // on the mixer's scale
    std::map<QString, std::unique_ptr<Wave>> waves_; // failed files too, as null
    std::array<QString, Slots> started_;
};

} // namespace drovash
