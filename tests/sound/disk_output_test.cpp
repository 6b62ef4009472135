// The mixed output itself, written by SDL's disk audio driver: what a table
// plays is heard, and what the player switched off is not.

#include "../table/table_fixture.h"
#include "actions/countdowns.h"
#include "net/pump_tasks.h"
#include "sound/mixer_sound.h"
#include "support/disk_output.h"
#include "table/deal.h"
#include "table/turns.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace drovash {
namespace {

const QString Common = QStringLiteral(DROVASH_COMMON_DIR);
using testing::BytesPerSecond;
using testing::DiskOutput;
using testing::Loud;

// Sets byte 3 to 1 and writes sixteen 32-bit little-endian codes from byte 16 on. Code k has k+1
// in its top byte, 4+k%8 in its second byte, and 1 (for k below 8) or 2 in its low byte. For k=9
// that is (10<<24)|(5<<8)|2.
Frame DealFrame() {
    Frame frame{};
    frame[3] = 1;
    for (std::uint32_t k = 0; k < 16; ++k) {
        const std::uint32_t code = ((k + 1) << 24) | ((4 + k % 8) << 8) | (k < 8 ? 1u : 2u);
        for (std::size_t b = 0; b < 4; ++b)
            frame[16 + 4 * k + b] = static_cast<std::uint8_t>(code >> (8 * b));
    }
    return frame;
}

// The player on the left (seat bit 4), a woman, bids 10 with take 1.
Frame LeftBidsTen() {
    Frame frame{};
    frame[3] = 4;
    frame[6] = 4;
    frame[11] = 10;
    frame[117] = 1;
    return frame;
}

// A table's handlers over a real window whose sound is the mixer on the disk
// driver.
struct SoundingTable {
    // Declared first, so the disk output is built before the mixer opens the device and is torn
    // down only after the mixer and the deal.
    DiskOutput output;
    HandlerFixture f;
    MixerSound mixer{{Common + "/music", Common + "/pk", Common + "/zop"}};
    // The one mixer fills the sound slot of the context, and the fixture's roles fill every other
    // role slot.
    TableContext context{f.state, f.connection, f.form,  f.pictures,   f.ids,
                         f.clock, f.turnClock,  f.pump,  f.trmMovePai, f.keepAlive,
                         f.pause, f.roles,      f.roles, f.roles,      mixer,
                         f.roles, f.roles,      f.roles, f.aids};
    // Built last, because it holds the context declared just above it.
    DealAnimation deal{context};

    // Gives players 0 to 2 the seat bits 2, 4 and 1 and marks the login done before opening the
    // mixer's device on the disk driver.
    SoundingTable() {
        f.LayOut();
        f.state.Player[0].Seat = 2;
        f.state.Player[1].Seat = 4;
        f.state.Player[2].Seat = 1;
        f.state.LoginOk = true;
        mixer.InitSound();
        EXPECT_TRUE(mixer.DeviceOpen());
    }
};

TEST(DiskOutput, ADealIsHeard) {
    SoundingTable t;
    const qint64 from = t.output.Written();
    t.deal.Start(DealFrame(), [] {});
    t.output.Mix(1.0);
    // Loud returns the positions of loud samples between two written offsets. More than 1000 of
    // them means the deal was actually heard, not just a click.
    EXPECT_GT(Loud(t.output.Samples(), from, t.output.Written()).size(), 1000u);
}

TEST(DiskOutput, WithEffectsOffTheDealIsSilentButABidVoiceSounds) {
    SoundingTable t;
    t.f.state.SoundOn = false;
    const qint64 dealt = t.output.Written();
    t.deal.Start(DealFrame(), [] {});
    // The point half a second of bytes past the offset Mix returns. The deal is checked silent up
    // to there, and the bid voice is looked for only after it.
    const qint64 bid = t.output.Mix(0.5) + static_cast<qint64>(0.5 * BytesPerSecond);
    EXPECT_TRUE(Loud(t.output.Samples(), dealt, bid).empty()) << "the deal made no sound";
    HandleBidding(t.context, LeftBidsTen());
    // The file name follows VoiceFileName: seat bit 4 is seat index 3, then 00 for a woman, kind
    // 03 and take 01.
    EXPECT_TRUE(t.mixer.PlayingOn(1).endsWith(u"v3zop3000301.wav"_qs))
        << t.mixer.PlayingOn(1).toStdString();
    t.output.Mix(1.0);
    EXPECT_GT(Loud(t.output.Samples(), bid, t.output.Written()).size(), 1000u)
        << "the bid voice on channel 1";
}

// A countdown of 7 marked now goes to 6 after one second and to 5 after two. Only at 5 does the
// warning play on the music channel, although both switches are off.
TEST(DiskOutput, TheCountdownWarningSoundsWithMusicAndEffectsOff) {
    SoundingTable t;
    t.f.state.MusicOn = false;
    t.f.state.SoundOn = false;
    AddCountdownTasks(t.f.pump, t.context);
    t.f.state.TaskOn[Task::PlayCountdown] = true;
    t.f.state.Countdown = 7;
    t.f.state.TurnMark = t.f.clock.Now();
    t.f.clock.Advance(1.0);
    t.f.pump.Tick(); // 6 left: not yet
    const qint64 quiet = t.output.Mix(0.5);
    EXPECT_TRUE(Loud(t.output.Samples(), quiet, t.output.Written()).empty());
    t.f.clock.Advance(1.0);
    const qint64 warned = t.output.Written();
    t.f.pump.Tick(); // 5 left: the warning
    EXPECT_TRUE(t.mixer.MusicPlaying().endsWith(u"tishi.wav"_qs))
        << t.mixer.MusicPlaying().toStdString();
    t.output.Mix(0.5);
    EXPECT_GT(Loud(t.output.Samples(), warned, t.output.Written()).size(), 1000u);
}

TEST(DiskOutput, TwoEffectsInARowLeaveOnlyTheSecond) {
    DiskOutput output;
    MixerSound sound({Common + "/music", Common + "/pk", Common + "/zop"});
    sound.InitSound();
    ASSERT_TRUE(sound.DeviceOpen());
    const qint64 from = output.Written();
    sound.PlayEffect(u"sys121.wav"_qs, 5); // about 1.6 s
    sound.PlayEffect(u"sys020.wav"_qs, 5); // about 0.12 s
    output.Mix(2.5);
    const std::vector<qint64> loud = Loud(output.Samples(), from, output.Written());
    ASSERT_FALSE(loud.empty());
    // The span from the first to the last loud position, times two bytes per sample, over
    // BytesPerSecond, in seconds. If the 1.6 s sound had kept playing, the span would be far past
    // 0.4.
    const double heard = static_cast<double>(loud.back() - loud.front()) * 2 / BytesPerSecond;
    EXPECT_LT(heard, 0.4) << "the long sound was cut off by the click";
}

} // namespace
} // namespace drovash
