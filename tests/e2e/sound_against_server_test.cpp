// What a player hears at a practice table, in the mixed output SDL's disk
// driver writes: the deal, and with the effects switched off in the sound
// settings only the players' voices.

#include "display/main_form.h"
#include "display/picture_box.h"
#include "server_process.h"
#include "sound/mixer_sound.h"
#include "sound/vos_set.h"
#include "support/disk_output.h"
#include "support/table_fixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::DiskOutput;
using testing::Loud;
using testing::ServerProcess;

// The output device opens with the table, so the disk driver comes first.
struct SoundingTable {
    DiskOutput output;
    testing::TableFixture f{u"Quenmere"_qs, false, QSize(1280, 1024), /*ownSound=*/true};
    ServerProcess server;

    bool Start() {
        // Computer players think a moment, so the deal ends before their bids.
        return server.Start({"--bots", "2", "--think-ms", "300", "--ready-time", "1", "--turn-time",
                             "60", "--seed", "6"}) &&
               f.table->Start(testing::LaunchLineFor(server.Port()));
    }
    MixerSound &Mixer() { return *f.table->mixer(); }
    // The settings window opened by its button and an item switched by a click.
    void SwitchOff(std::initializer_list<int> items) {
        MainForm &form = f.table->mainForm();
        form.show();
        QTest::mouseClick(form.AnNiu[TableButton::Settings], Qt::LeftButton);
        VosSet *settings = f.table->vosSet();
        ASSERT_TRUE(settings && settings->isVisible());
        for (int item : items)
            QTest::mouseClick(settings->Command2[static_cast<std::size_t>(item)], Qt::LeftButton);
        QTest::mouseClick(settings->Command1[0], Qt::LeftButton);
    }
    bool OpponentSpeaks() {
        return !Mixer().PlayingOn(1).isEmpty() || !Mixer().PlayingOn(2).isEmpty();
    }
};

TEST(SoundAgainstServer, TheDealIsHeard) {
    SoundingTable t;
    ASSERT_TRUE(t.Start());
    ASSERT_TRUE(t.Mixer().DeviceOpen());
    t.SwitchOff({VosSet::Music});
    ASSERT_TRUE(t.f.TickUntil([&] { return t.f.table->state.PlayerCount == 3; }, 2000));
    const qint64 seated = t.output.Mix(0.2);
    EXPECT_TRUE(Loud(t.output.Samples(), seated, t.output.Written()).empty())
        << "music off: the seated table is quiet";
    qint64 dealt = 0;
    ASSERT_TRUE(t.f.TickUntil(
        [&] {
            dealt = t.output.Written();
            return t.f.table->state.InHand;
        },
        20000));
    t.output.Mix(1.0);
    EXPECT_GT(Loud(t.output.Samples(), dealt, t.output.Written()).size(), 1000u);
}

TEST(SoundAgainstServer, WithEffectsOffTheDealIsSilentButAnOpponentsBidSounds) {
    SoundingTable t;
    ASSERT_TRUE(t.Start());
    ASSERT_TRUE(t.Mixer().DeviceOpen());
    t.SwitchOff({VosSet::Music, VosSet::Effects});
    ASSERT_FALSE(t.f.table->state.SoundOn);
    // What the device mixed before the switch may still be on its way out.
    const qint64 switched = t.output.Mix(0.1) + static_cast<qint64>(0.1 * testing::BytesPerSecond);
    // Everything mixed before the tick that starts an opponent's voice was
    // the table without voices: the seating and the whole deal.
    qint64 beforeVoice = 0;
    bool dealtFirst = false;
    ASSERT_TRUE(t.f.TickUntil(
        [&] {
            if (t.OpponentSpeaks())
                return true;
            beforeVoice = t.output.Written();
            dealtFirst = t.f.table->state.InHand && t.f.table->state.DealDone;
            return false;
        },
        40000));
    EXPECT_TRUE(dealtFirst) << "the voice came before the deal had ended";
    EXPECT_TRUE(Loud(t.output.Samples(), switched, beforeVoice).empty()) << "the deal made a sound";
    t.output.Mix(0.5);
    EXPECT_GT(Loud(t.output.Samples(), beforeVoice, t.output.Written()).size(), 1000u)
        << "the opponent's bid was not heard";
}

} // namespace
} // namespace drovash
