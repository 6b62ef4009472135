// What a player hears at a practice table, in the mixed output SDL's disk
// driver writes: the deal, and with the effects switched off in the sound
// settings only the players' voices.

#include "display/main_form.h"
#include "display/picture_box.h"
#include "protocol/bidding_frame.h"
#include "server_process.h"
#include "sound/mixer_sound.h"
#include "sound/vos_set.h"
#include "support/disk_output.h"
#include "support/table_fixture.h"
#include "table/dispatcher.h"

#include <QTest>

#include <optional>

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
        // Computer players answer at once: their bids wait while the cards
        // fly, and no turn runs long enough for the clock's warning.
        return server.Start({"--bots", "2", "--think-ms", "0", "--ready-time", "1", "--turn-time",
                             "60", "--seed", "6"}) &&
               f.table->Start(testing::LaunchLineFor(server.Port())) &&
               // The device opens once the start-up hands over to the event loop.
               f.TickUntil([&] { return Mixer().DeviceOpen(); }, 20);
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
    t.SwitchOff({VosSet::Music});
    ASSERT_TRUE(t.f.TickUntil([&] { return t.f.table->state.PlayerCount == 3; }, 2000));
    const qint64 seated = t.output.Mix(0.2);
    EXPECT_TRUE(Loud(t.output.Samples(), seated, t.output.Written()).empty())
        << "music off: the seated table is quiet";
    // Where the output stood before the tick that dealt: the disk driver
    // writes far faster than real time, so on a busy machine the deal's sound
    // can be out before the tick that started it has returned.
    qint64 beforeTick = t.output.Written(), dealt = 0;
    ASSERT_TRUE(t.f.TickUntil(
        [&] {
            if (t.f.table->state.InHand) {
                dealt = beforeTick;
                return true;
            }
            beforeTick = t.output.Written();
            return false;
        },
        20000));
    t.output.Mix(1.0);
    EXPECT_GT(Loud(t.output.Samples(), dealt, t.output.Written()).size(), 1000u);
}

TEST(SoundAgainstServer, WithEffectsOffTheDealIsSilentButAnOpponentsBidSounds) {
    SoundingTable t;
    ASSERT_TRUE(t.Start());
    t.SwitchOff({VosSet::Music, VosSet::Effects});
    ASSERT_FALSE(t.f.table->state.SoundOn);
    // What the device mixed before the switch may still be on its way out.
    const qint64 switched = t.output.Mix(0.1) + static_cast<qint64>(0.1 * testing::BytesPerSecond);
    // Everything mixed before the first opponent's bid is handled was the
    // table without voices: the seating and the whole deal. (The disk driver
    // runs far faster than real time, so a whole voice can pass in one tick.)
    std::optional<qint64> beforeVoice;
    bool dealtFirst = false;
    MessageFamilies &families = t.f.table->dispatcher().families;
    families.HandleBidding = [&, handle = families.HandleBidding](const Frame &frame) {
        const BiddingFields bid = DecodeBiddingFrame(frame);
        if (!beforeVoice && bid.subCode == BiddingSubCode::BidMade &&
            (bid.seat & 7) != t.f.table->state.Player[0].Seat) {
            beforeVoice = t.output.Written();
            dealtFirst = t.f.table->state.InHand && t.f.table->state.DealDone;
        }
        handle(frame);
    };
    QStringList heard; // what the mixer was seen playing meanwhile, for a failure's message
    ASSERT_TRUE(t.f.TickUntil(
        [&] {
            for (int channel = 0; channel < SoundChannel::Count; ++channel)
                if (const QString file = t.Mixer().PlayingOn(channel); !file.isEmpty())
                    heard << file.section(u'/', -1);
            if (const QString file = t.Mixer().MusicPlaying(); !file.isEmpty())
                heard << file.section(u'/', -1);
            return beforeVoice.has_value();
        },
        40000));
    heard.removeDuplicates();
    EXPECT_TRUE(dealtFirst) << "the voice came before the deal had ended";
    EXPECT_TRUE(Loud(t.output.Samples(), switched, *beforeVoice).empty())
        << "the deal made a sound: " << heard.join(u' ').toStdString();
    t.output.Mix(0.5);
    EXPECT_GT(Loud(t.output.Samples(), *beforeVoice, t.output.Written()).size(), 1000u)
        << "the opponent's bid was not heard";
}

} // namespace
} // namespace drovash
