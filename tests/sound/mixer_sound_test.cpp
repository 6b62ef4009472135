// The sound module on SDL's dummy audio driver: the file names, the volume
// scale, the channel rules, the cache and bad input.

#include "sound/mixer_sound.h"
#include "sound/sound_files.h"
#include "support/audio_driver.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::AudioDriver;

const QString Common = QStringLiteral(DROVASH_COMMON_DIR);

// The folders are given in the order music, effects (pk), voices (zop), which is the order the
// tests below expect files to resolve in.
MixerSound::Folders ShippedFolders() {
    return {Common + "/music", Common + "/pk", Common + "/zop"};
}

// A module over the shipped sounds with its device open on the dummy driver.
struct OpenMixer {
    // Declared before the module, so the dummy driver is chosen before InitSound opens the device.
    AudioDriver driver{"dummy"};
    MixerSound sound{ShippedFolders()};
    OpenMixer() { sound.InitSound(); }
};

struct VoiceNameCase {
    const char *name;
    int seatIndex;
    int male;
    const char *kind;
    int take;
    const char *file;
};

// A name is v3zop, then the seat index, then 0 and the gender number, then the kind, then 0 and
// the take. So 2,0,"03",1 gives v3zop2 00 03 01. Nothing limits the widths: gender 255 becomes
// 0255 and take 200 becomes 0200.
TEST(SoundFiles, VoiceNamesFollowSeatGenderKindAndTake) {
    const VoiceNameCase cases[] = {
        {"female at seat bit 2 bids, take 1", 2, 0, "03", 1, "v3zop2000301.wav"},
        {"male at seat bit 4, last cards, take 2", 3, 1, "06", 2, "v3zop3010602.wav"},
        {"the other bidding report", 1, 1, "04", 1, "v3zop1010401.wav"},
        {"odd bytes from the network name a file", 1, 255, "03", 200, "v3zop10255030200.wav"},
    };
    for (const VoiceNameCase &c : cases)
        EXPECT_EQ(VoiceFileName(c.seatIndex, c.male, c.kind, c.take), QLatin1StringView(c.file))
            << c.name;
}

// Volume 3000 is full (128), and each 1000 below it is 10 dB less, rounded. 2000 gives
// 128·10^(-0.5)≈40.5, so 40. 1000 gives 12.8, so 13. 0 gives 4.05, so 4. Values outside 0 to 3000
// give no mixer volume.
TEST(SoundFiles, MusicVolumeIsHundredthsOfADecibelBelowFull) {
    const std::pair<int, std::optional<int>> cases[] = {
        {3000, 128}, {2000, 40}, {1000, 13}, {0, 4}, {-1, std::nullopt}, {3001, std::nullopt}};
    for (const auto &[volume, mixer] : cases)
        EXPECT_EQ(MixerVolume(volume), mixer) << volume;
}

// Restarted at every second of the last five, a longer warning would play
// over its own next start and on into the next turn.
TEST(SoundFiles, TheCountdownWarningIsABeepOfAtMostOneSecond) {
    QFile wave(Common + "/music/" + QLatin1StringView(CountdownWarning));
    ASSERT_TRUE(wave.open(QIODevice::ReadOnly));
    const QByteArray bytes = wave.readAll();
    // The data chunk is searched for after the 12-byte RIFF header. Its size field must lie within
    // the file before it is read.
    const qsizetype data = bytes.indexOf("data", 12);
    ASSERT_GE(data, 12);
    ASSERT_LE(data + 8, bytes.size());
    const auto at = [&](qsizetype i) { return static_cast<std::uint8_t>(bytes[i]); };
    // The sample rate is at bytes 24 to 27 and the block align (bytes per frame) at 32 and 33,
    // both little-endian. Their product is bytes per second, so a second at rate R with 2-byte
    // frames allows a data size of 2R.
    const std::uint32_t rate = at(24) | at(25) << 8 | at(26) << 16 | at(27) << 24;
    const std::uint32_t frameBytes = at(32) | at(33) << 8;
    const std::uint32_t size =
        at(data + 4) | at(data + 5) << 8 | at(data + 6) << 16 | at(data + 7) << 24;
    // Guards the division below against a zero rate or zero frame size.
    ASSERT_GT(rate * frameBytes, 0u);
    EXPECT_LE(static_cast<double>(size) / (rate * frameBytes), 1.0);
}

// Channel 5 takes the second effect in place of the first. The voice on channel 1 is left playing
// beside it.
TEST(MixerSound, ASoundOnAChannelReplacesTheOneBefore) {
    OpenMixer m;
    ASSERT_TRUE(m.sound.DeviceOpen());
    m.sound.PlayEffect(u"sys121.wav"_qs, 5);
    m.sound.PlayVoice(u"v3zop1000301.wav"_qs, 1);
    m.sound.PlayEffect(u"sys020.wav"_qs, 5);
    EXPECT_TRUE(m.sound.PlayingOn(5).endsWith(u"/pk/sys020.wav"_qs))
        << m.sound.PlayingOn(5).toStdString();
    EXPECT_TRUE(m.sound.PlayingOn(1).endsWith(u"/zop/v3zop1000301.wav"_qs))
        << "a voice and an effect sound together";
    EXPECT_FALSE(m.sound.DeviceFailed());
}

TEST(MixerSound, ChannelsOutsideZeroToFivePlayNothing) {
    OpenMixer m;
    // Out-of-range channels are refused by both PlayEffect and PlayVoice. Nothing reaches channels
    // 0 to SoundChannel::Count−1, and nothing reaches the music channel.
    for (int channel : {-1, 6, 7, 1000}) {
        m.sound.PlayEffect(u"sys020.wav"_qs, channel);
        m.sound.PlayVoice(u"v3zop1000301.wav"_qs, channel);
    }
    for (int channel = 0; channel < SoundChannel::Count; ++channel)
        EXPECT_TRUE(m.sound.PlayingOn(channel).isEmpty()) << channel;
    EXPECT_TRUE(m.sound.MusicPlaying().isEmpty()) << "the music channel is not an effect channel";
}

// Despite its name, StopEffects here empties voice channels 2 and 4 while effect channel 5 and the
// looping music keep playing.
TEST(MixerSound, StopEffectsStopsEveryVoiceChannelButLeavesEffectsAndMusic) {
    OpenMixer m;
    m.sound.PlayMusic(QLatin1StringView(BackgroundMusic), true);
    // Channel 0 never used: the channels after it stop all the same.
    m.sound.PlayVoice(u"v3zop1000301.wav"_qs, 2);
    m.sound.PlayVoice(u"v3zop1000601.wav"_qs, 4);
    m.sound.PlayEffect(u"sys121.wav"_qs, 5);
    m.sound.StopEffects();
    EXPECT_TRUE(m.sound.PlayingOn(2).isEmpty());
    EXPECT_TRUE(m.sound.PlayingOn(4).isEmpty());
    EXPECT_FALSE(m.sound.PlayingOn(5).isEmpty());
    EXPECT_FALSE(m.sound.MusicPlaying().isEmpty());
    EXPECT_FALSE(m.sound.DeviceFailed());
}

// StartMusic loops majiang.wav at full volume 128, and playing the warning replaces it on the
// music channel. SetMusicVolume(1000) maps to 13 as MixerVolume does. The out-of-range 5000 leaves
// the last volume, not full or silent.
TEST(MixerSound, MusicLoopsIsReplacedByTheWarningStopsAndTakesItsVolume) {
    OpenMixer m;
    m.sound.StartMusic();
    EXPECT_TRUE(m.sound.MusicPlaying().endsWith(u"/music/majiang.wav"_qs));
    EXPECT_EQ(m.sound.MusicMixerVolume(), 128);
    m.sound.PlayMusic(QLatin1StringView(CountdownWarning), false);
    EXPECT_TRUE(m.sound.MusicPlaying().endsWith(u"/music/tishi.wav"_qs));
    m.sound.SetMusicVolume(1000);
    EXPECT_EQ(m.sound.MusicMixerVolume(), 13);
    m.sound.SetMusicVolume(5000);
    EXPECT_EQ(m.sound.MusicMixerVolume(), 13) << "a volume out of range changes nothing";
    m.sound.StopMusic();
    EXPECT_TRUE(m.sound.MusicPlaying().isEmpty());
    EXPECT_FALSE(m.sound.DeviceFailed());
}

// StopMusicIfPlaying stops the music only while the named file is what plays. Music switched on
// after the warning is therefore left alone.
TEST(MixerSound, TheWarningStopsWithoutTouchingMusicStartedSince) {
    OpenMixer m;
    m.sound.PlayMusic(QLatin1StringView(CountdownWarning), false);
    m.sound.StopMusicIfPlaying(QLatin1StringView(CountdownWarning));
    EXPECT_TRUE(m.sound.MusicPlaying().isEmpty());
    m.sound.PlayMusic(QLatin1StringView(BackgroundMusic), true); // the player's music switch
    m.sound.StopMusicIfPlaying(QLatin1StringView(CountdownWarning));
    EXPECT_TRUE(m.sound.MusicPlaying().endsWith(u"/music/majiang.wav"_qs));
}

TEST(MixerSound, ThePlayersVolumesScaleWhatTheTableSets) {
    struct Case {
        const char *name;
        int music, effects; // the player's percent
        int tableVolume;    // SetMusicVolume
        int musicMixer, effectsMixer;
    };
    // The mixer volume is the table's level times the player's percent. 50% of 128 is 64, and 10%
    // of 128 is 12.8, expected as 12. Table 2000 gives 40, and half of that is 20. The percents
    // 250 and -5 are held to 100 and 0.
    const Case cases[] = {
        {"full", 100, 100, 3000, 128, 128},
        {"half music, quiet effects", 50, 10, 3000, 64, 12},
        {"the table's own lowering too", 50, 100, 2000, 20, 128},
        {"silent", 0, 0, 3000, 0, 0},
        {"out of range is clamped", 250, -5, 3000, 128, 0},
    };
    for (const Case &c : cases) {
        // A fresh module for each case, so no volume carries over from the case before.
        OpenMixer m;
        m.sound.SetPlayerVolumes(c.music, c.effects);
        m.sound.SetMusicVolume(c.tableVolume);
        EXPECT_EQ(m.sound.MusicMixerVolume(), c.musicMixer) << c.name;
        EXPECT_EQ(m.sound.EffectsMixerVolume(), c.effectsMixer) << c.name;
    }
}

// Two modules in one process share the device yet keep separate channel 5s. Destroying the second
// must not close the device under the first.
TEST(MixerSound, TablesOfOneProcessKeepTheirOwnChannels) {
    OpenMixer first;
    {
        OpenMixer second;
        first.sound.PlayEffect(u"sys121.wav"_qs, 5);
        second.sound.PlayEffect(u"sys150.wav"_qs, 5);
        EXPECT_TRUE(first.sound.PlayingOn(5).endsWith(u"sys121.wav"_qs));
        EXPECT_TRUE(second.sound.PlayingOn(5).endsWith(u"sys150.wav"_qs));
    }
    EXPECT_TRUE(first.sound.PlayingOn(5).endsWith(u"sys121.wav"_qs))
        << "the device stays open while a table still uses it";
}

TEST(MixerSound, AWaveIsReadFromDiskOnlyOnce) {
    AudioDriver driver("dummy");
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(Common + "/pk/sys020.wav", dir.filePath(u"sys020.wav"_qs)));
    MixerSound sound({dir.path(), dir.path(), dir.path()});
    sound.InitSound();
    sound.PlayEffect(u"sys020.wav"_qs, 5);
    ASSERT_FALSE(sound.PlayingOn(5).isEmpty());
    // The file is deleted after the first play. The second play can only succeed from the wave
    // kept in memory.
    ASSERT_TRUE(QFile::remove(dir.filePath(u"sys020.wav"_qs)));
    sound.PlayEffect(u"sys020.wav"_qs, 5);
    EXPECT_FALSE(sound.PlayingOn(5).isEmpty()) << "the second click plays the kept wave";
}

TEST(MixerSound, BadFilesAreSilentAndOnlyTheMusicTurnsVoicesOff) {
    AudioDriver driver("dummy");
    QTemporaryDir dir;
    QFile wave(Common + "/pk/sys010.wav");
    ASSERT_TRUE(wave.open(QIODevice::ReadOnly));
    const QByteArray whole = wave.readAll();
    // Five kinds of bad file: empty, only the 12-byte RIFF header, cut at 60 bytes, plain text,
    // and 5000 bytes of 0xA5. Each is played as an effect and as a voice.
    const std::pair<const char *, QByteArray> files[] = {
        {"empty.wav", QByteArray()},
        {"header.wav", whole.left(12)},
        {"cut.wav", whole.left(60)},
        {"text.wav", QByteArray("not a wave at all\n")},
        {"noise.wav", QByteArray(5000, '\xA5')},
    };
    for (const auto &[name, bytes] : files) {
        QFile out(dir.filePath(QLatin1StringView(name)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    MixerSound sound({dir.path(), dir.path(), dir.path()});
    sound.InitSound();
    for (const auto &[name, bytes] : files) {
        sound.PlayEffect(QLatin1StringView(name), 5);
        sound.PlayVoice(QLatin1StringView(name), 1);
        // A cut wave may keep what it has.
        if (QLatin1StringView(name) != u"cut.wav"_qs) {
            EXPECT_TRUE(sound.PlayingOn(5).isEmpty()) << name;
        }
    }
    // A missing effect plays nothing and does not mark the device failed.
    sound.PlayEffect(u"missing.wav"_qs, 5);
    EXPECT_TRUE(sound.PlayingOn(5).isEmpty());
    EXPECT_FALSE(sound.DeviceFailed()) << "a failed effect changes nothing";
    // Both copies are made after the failure checks above, so the refusals below are not caused by
    // missing files.
    ASSERT_TRUE(QFile::copy(Common + "/zop/v3zop1000301.wav", dir.filePath(u"voice.wav"_qs)));
    ASSERT_TRUE(QFile::copy(Common + "/pk/sys020.wav", dir.filePath(u"click.wav"_qs)));
    // Failed music, unlike a failed effect, marks the device failed. From then on voices are
    // refused, while effects are still tried.
    sound.PlayMusic(u"missing.wav"_qs, true);
    EXPECT_TRUE(sound.DeviceFailed()) << "failed music silences the voices and music";
    sound.PlayVoice(u"voice.wav"_qs, 1);
    EXPECT_TRUE(sound.PlayingOn(1).isEmpty());
    sound.PlayEffect(u"click.wav"_qs, 5);
    EXPECT_FALSE(sound.PlayingOn(5).isEmpty()) << "effects are still attempted";
}

TEST(MixerSound, WithoutADeviceEverythingIsSilentAndVoicesGoOff) {
    // A driver name with no such device, so InitSound inside StartMusic fails. The inner scope
    // destroys the module while that driver is still set.
    AudioDriver driver("no-such-device");
    {
        MixerSound sound(ShippedFolders());
        bool told = false;
        // DeviceLost is set before the first play, so the failed open is reported through it.
        sound.DeviceLost = [&] { told = true; };
        sound.StartMusic();
        EXPECT_FALSE(sound.DeviceOpen());
        EXPECT_TRUE(sound.DeviceFailed());
        EXPECT_TRUE(sound.MusicPlaying().isEmpty());
        sound.PlayEffect(u"sys020.wav"_qs, 5);
        sound.PlayVoice(u"v3zop1000301.wav"_qs, 1);
        sound.StopEffects();
        sound.SetMusicVolume(3000);
        EXPECT_TRUE(sound.PlayingOn(5).isEmpty());
        sound.PlayMusic(QLatin1StringView(BackgroundMusic), true);
        EXPECT_TRUE(sound.MusicPlaying().isEmpty()) << "music switched on again without a device";
        EXPECT_TRUE(told) << "the settings window hears of it";
    }
}

} // namespace
} // namespace drovash
