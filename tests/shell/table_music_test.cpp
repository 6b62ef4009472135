// A whole table with its own mixer on SDL's dummy driver, driven by frames
// from a server on loopback and real clicks: when the music plays and stops,
// the countdown's warning, a failed device, and the settings kept from one
// run to the next.

#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "net/pump_tasks.h"
#include "shell/exit_dialog.h"
#include "sound/mixer_sound.h"
#include "sound/sound_files.h"
#include "sound/vos_set.h"
#include "state/table_state.h"
#include "support/audio_driver.h"
#include "support/table_fixture.h"

#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace drovash::testing {
namespace {

void Click(QWidget *widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

// A settlement over a dealt table at seat 2: nobody won or lost anything.
Frame QuietSettlementFrame() {
    Frame frame{};
    frame[3] = 9;
    frame[15] = 1;
    frame[176] = 4;
    frame[177] = 1;
    frame[184] = 2;
    frame[185] = 4;
    frame[186] = 1;
    return frame;
}

// A play frame of a pass by the player on the left, naming `next`.
Frame PassFrame(std::uint8_t next) {
    Frame frame{};
    frame[3] = 6;
    frame[6] = 4;
    frame[11] = next;
    return frame;
}

struct MusicTable : TableFixture {
    AudioDriver driver;

    // ownSound: the table's mixer; else the recorder hears what it is asked.
    explicit MusicTable(const char *device = "dummy", bool ownSound = true)
        : TableFixture(QStringLiteral("Quenmere"), false, QSize(1280, 1024), ownSound),
          driver(device) {
        Open();
    }

    // Starts the table (again) and logs in at seat 2.
    void Open() {
        table->Start(LaunchLineFor(server.Port()));
        TickUntil([&] { return server.Frames().size() == 1; });
        server.Send(AdmittedFrame());
        TickUntil([&] { return table->state.LoginOk; });
        table->state.Player[0].Seat = 2;
        table->state.Player[1].Seat = 4;
        table->state.Player[2].Seat = 1;
        table->mainForm().show();
    }
    // A second run in the same folders: the first table goes, a new one starts.
    void Restart() {
        table.reset();
        server.Drop();
        server.received.clear();
        table = MakeTable();
        Open();
    }

    MixerSound &Mixer() { return *table->mixer(); }
    bool MusicPlays() { return Mixer().MusicPlaying().endsWith(u"/music/majiang.wav"_qs); }

    void Deal() {
        server.Send(DealFrame());
        TickUntil([&] { return table->state.InHand && table->state.DealDone; });
    }
    // Our turn to lead, with `seconds` left on the clock.
    void OurTurn(int seconds) {
        Frame lead{};
        lead[3] = 6;
        lead[11] = 2;
        lead[15] = 1;
        server.Send(lead);
        TickUntil([&] { return table->state.MyPlayTurn; });
        table->state.Countdown = static_cast<std::int16_t>(seconds);
    }
    // Runs the clock second by second into the last five seconds, where the
    // warning sounds.
    void UntilTheWarning() {
        for (int second = 0; second < 30 && table->state.Countdown >= 6; ++second) {
            clock.Advance(1.0);
            table->Tick();
        }
        ASSERT_LT(table->state.Countdown, 6);
        ASSERT_TRUE(table->state.MyPlayTurn);
        if (!ownSound_) {
            ASSERT_TRUE(roles.sounds.contains(QLatin1StringView(CountdownWarning)));
        }
    }

    VosSet &OpenSettings() {
        PictureBox *button = table->mainForm().AnNiu[TableButton::Settings];
        button->show(); // the table shows its buttons once it is seated
        Click(button);
        VosSet *settings = table->vosSet();
        EXPECT_TRUE(settings && settings->isVisible());
        return *settings;
    }
    void Switch(int item) { Click(table->vosSet()->Command2[static_cast<std::size_t>(item)]); }
};

TEST(TableMusic, ComesBackAfterTheSettlementWhenSwitchedOn) {
    for (const bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        MusicTable t;
        ASSERT_TRUE(t.MusicPlays()) << "the table starts with its music";
        if (!musicOn) {
            t.OpenSettings();
            t.Switch(VosSet::Music);
        }
        t.Deal();
        EXPECT_TRUE(t.Mixer().MusicPlaying().isEmpty()) << "the deal silences the music";
        t.server.Send(QuietSettlementFrame());
        ASSERT_TRUE(t.TickUntil([&] { return !t.table->state.InHand; }));
        EXPECT_EQ(t.MusicPlays(), musicOn);
    }
}

TEST(TableMusic, ComesBackAfterTheWarning) {
    MusicTable t;
    t.Deal();
    t.OurTurn(8);
    t.UntilTheWarning();
    t.server.Send(QuietSettlementFrame());
    t.TickUntil([&] { return !t.table->state.InHand; });
    EXPECT_TRUE(t.MusicPlays());
}

TEST(TableMusic, LeavesWithTheTable) {
    MusicTable t;
    ASSERT_TRUE(t.MusicPlays());
    Click(t.table->mainForm().AnNiu[TableButton::Leave]);
    Click(t.table->frmExit().pbCloseMe);
    ASSERT_TRUE(WaitUntil([&] { return t.table->pause().Running(); }))
        << "the leave frame gets time to go out";
    t.table->pause().timer.Fire();
    EXPECT_TRUE(t.table->mainForm().isMinimized()) << "the table is handed back";
    EXPECT_TRUE(t.Mixer().MusicPlaying().isEmpty()) << "no table music in the hall";
}

TEST(CountdownWarning, StopsWhenTheTurnEnds) {
    struct Case {
        const char *name;
        std::function<void(MusicTable &)> endTurn;
    };
    const Case cases[] = {
        {"the player plays a card by clicks",
         [](MusicTable &t) {
             const int image = t.table->state.Player[0].Cards[0].Ctrl;
             Click(t.table->mainForm().cardImage0[static_cast<std::size_t>(image)]);
             Click(t.table->mainForm().Operation[0]);
             ASSERT_FALSE(t.table->state.TaskOn[Task::PlayCountdown]) << "the card went out";
         }},
        {"a play frame names the next player",
         [](MusicTable &t) {
             t.server.Send(PassFrame(4));
             ASSERT_TRUE(t.TickUntil([&] { return !t.table->state.PlayClock; }, 40));
         }},
        {"the turn times out",
         [](MusicTable &t) {
             t.TickUntil([&] { return !t.table->state.TaskOn[Task::PlayCountdown]; }, 200);
             ASSERT_FALSE(t.table->state.MyPlayTurn);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The mixer's beep ends by itself within the second; the recorder
        // hears whether it was stopped.
        MusicTable t("dummy", /*ownSound=*/false);
        t.Deal();
        t.OurTurn(8);
        t.UntilTheWarning();
        const qsizetype before = t.roles.musicStopsIfPlaying.size();
        c.endTurn(t);
        ASSERT_GT(t.roles.musicStopsIfPlaying.size(), before);
        EXPECT_EQ(t.roles.musicStopsIfPlaying.last(), QLatin1StringView(CountdownWarning));
    }
}

// How many of the message lines say the sound is off.
int SoundOffLines(MainForm &form) {
    int lines = 0;
    for (QListWidget *list : form.Sysmsg)
        lines += static_cast<int>(
            list->findItems(u"没有可用的声音设备，已静音。"_qs, Qt::MatchExactly).size());
    return lines;
}

TEST(SoundDevice, AFailedDeviceIsToldOnceAndTheSettingsShowItsSoundsOff) {
    MusicTable t("no-such-device");
    EXPECT_TRUE(t.Mixer().DeviceFailed());
    EXPECT_EQ(SoundOffLines(t.table->mainForm()), 1) << "after the login's lines";
    VosSet &settings = t.OpenSettings();
    EXPECT_TRUE(settings.DeviceLine->isVisible());
    EXPECT_FALSE(settings.DeviceLine->text().isEmpty());
    constexpr int ShowsOff = 5; // the face that offers to switch on
    for (int item : {VosSet::Music, VosSet::Voices}) {
        SCOPED_TRACE(item);
        EXPECT_EQ(
            settings.Command2[static_cast<std::size_t>(item)]->pixmap().toImage(),
            t.table->pictures().Picture(PictureAt(t.table->ids().DialogPicId, ShowsOff)).toImage());
        t.Switch(item);
    }
    EXPECT_TRUE(t.table->state.VoiceOn) << "the player's switches wait for a working device";
    EXPECT_TRUE(t.table->state.MusicOn);
    t.Deal(); // a deal and its sounds on the failed device
    EXPECT_EQ(SoundOffLines(t.table->mainForm()), 1) << "told once";
    EXPECT_TRUE(t.table->state.VoiceOn);
}

TEST(SoundDevice, AWorkingDeviceShowsNoFailure) {
    MusicTable t;
    EXPECT_FALSE(t.OpenSettings().DeviceLine->isVisible());
}

TEST(SoundSettings, TheSwitchesTheClothAndTheVolumesLastToTheNextRun) {
    MusicTable t;
    VosSet &settings = t.OpenSettings();
    ASSERT_EQ(settings.MusicVolume->value(), 100);
    for (int item : {VosSet::Music, VosSet::Effects, VosSet::Cloth})
        t.Switch(item);
    // A click on the slider's groove at its left end steps the volume down.
    for (QSlider *slider : {settings.MusicVolume, settings.EffectsVolume})
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(2, slider->height() / 2));
    const int music = settings.MusicVolume->value();
    const int effects = settings.EffectsVolume->value();
    EXPECT_LT(music, 100);
    EXPECT_LT(effects, 100);
    Click(settings.Command1[0]);
    const QImage blue = t.table->pictures().Skin("table_blue").toImage();

    t.Restart();
    EXPECT_FALSE(t.table->state.MusicOn);
    EXPECT_FALSE(t.table->state.SoundOn);
    EXPECT_TRUE(t.table->state.VoiceOn);
    EXPECT_TRUE(t.Mixer().MusicPlaying().isEmpty()) << "no music at the start when it is off";
    EXPECT_EQ(t.table->mainForm().Pic1->pixmap().toImage(), blue);
    VosSet &again = t.OpenSettings();
    EXPECT_EQ(again.MusicVolume->value(), music);
    EXPECT_EQ(again.EffectsVolume->value(), effects);
    EXPECT_TRUE(again.AltBackground);
    EXPECT_EQ(t.Mixer().EffectsMixerVolume(), 128 * effects / 100);
}

} // namespace
} // namespace drovash::testing
