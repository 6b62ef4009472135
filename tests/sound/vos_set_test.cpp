// The sound settings window under real mouse clicks: each switch takes
// effect at once, cancel undoes what was switched an odd number of times,
// and the cloth changes only on a full-size table.

#include "../table/table_fixture.h"
#include "display/picture_box.h"
#include "sound/vos_set.h"

#include <QTest>

#include <gtest/gtest.h>

namespace drovash {
namespace {

struct SettingsFixture : HandlerFixture {
    std::unique_ptr<VosSet> window;

    // Sets the table scale and the player's profile tag before laying out and showing the form. It
    // then builds the window with default settings, and Toggle opens it.
    explicit SettingsFixture(float unit = 1.0f, const QString &profileTag = {}) {
        state.UnitX = unit;
        state.UnitY = unit;
        state.Profile[0].Tag1 = profileTag;
        LayOut();
        form.show();
        window = std::make_unique<VosSet>(state, roles, form, pictures, ids, SoundSettings{});
        window->Toggle();
    }

    // A real left click through QTest, so the box's own mouse handling runs.
    void Click(PictureBox *box) { QTest::mouseClick(box, Qt::LeftButton); }
    // The toggle picture of an item shows DialogPicId(face).
    bool Shows(int item, int face) {
        // The item's toggle picture is compared by image with the dialog picture of the given
        // face.
        return window->Command2[static_cast<std::size_t>(item)]->pixmap().toImage() ==
               pictures.Picture(PictureAt(ids.DialogPicId, face)).toImage();
    }
};

// A switch shows what a click would do: SwitchOff while the sound is on, SwitchOn while it is off.
constexpr int SwitchOff = 4, SwitchOn = 5;

TEST(VosSet, MusicOffThenCancelStartsTheMusicAgain) {
    SettingsFixture f;
    ASSERT_TRUE(f.window->isVisible());
    EXPECT_TRUE(f.Shows(VosSet::Music, SwitchOff));
    // The switch acts at once: music stops and the picture flips before any confirm.
    f.Click(f.window->Command2[VosSet::Music]);
    EXPECT_FALSE(f.state.MusicOn);
    EXPECT_EQ(f.roles.events, std::vector<std::string>{"StopMusic"});
    EXPECT_TRUE(f.Shows(VosSet::Music, SwitchOn));
    // Command1[1] cancels: it hides the window and undoes the switch, starting majiang.wav looped
    // again.
    f.Click(f.window->Command1[1]);
    EXPECT_FALSE(f.window->isVisible());
    EXPECT_TRUE(f.state.MusicOn);
    EXPECT_EQ(f.roles.sounds, QStringList{u"majiang.wav~loop"_qs});
    EXPECT_TRUE(f.Shows(VosSet::Music, SwitchOff));
}

// Two clicks cancel out, so nothing is left pending and cancel replays no music.
TEST(VosSet, SwitchedTwiceNothingIsUndone) {
    SettingsFixture f;
    f.Click(f.window->Command2[VosSet::Music]);
    f.Click(f.window->Command2[VosSet::Music]);
    EXPECT_FALSE(f.window->Pending[VosSet::Music]);
    const QStringList played = f.roles.sounds;
    f.Click(f.window->Command1[1]);
    EXPECT_TRUE(f.state.MusicOn);
    EXPECT_EQ(f.roles.sounds, played) << "cancel starts nothing";
}

TEST(VosSet, EffectsAndVoicesStayOnConfirmAndComeBackOnCancel) {
    SettingsFixture f;
    f.Click(f.window->Command2[VosSet::Effects]);
    f.Click(f.window->Command2[VosSet::Voices]);
    EXPECT_FALSE(f.state.SoundOn);
    EXPECT_FALSE(f.state.VoiceOn);
    EXPECT_TRUE(f.Shows(VosSet::Effects, SwitchOn));
    // Command1[0] confirms, keeping both switches off.
    f.Click(f.window->Command1[0]);
    EXPECT_FALSE(f.window->isVisible());
    EXPECT_FALSE(f.state.SoundOn) << "confirm keeps the switches";

    // Reopening starts a new round of pending switches. Cancel then undoes only the effects click
    // made since, which leaves effects off as confirmed.
    f.window->Toggle(); // opened afresh: what was confirmed stays
    f.Click(f.window->Command2[VosSet::Effects]);
    f.Click(f.window->Command1[1]);
    EXPECT_FALSE(f.state.SoundOn) << "cancel undoes only this opening's switch";
    EXPECT_FALSE(f.state.VoiceOn);
}

TEST(VosSet, TheClothChangesOnlyOnAFullSizeTable) {
    // Unit 1.0 is the full-size table and 0.78125 the smaller one. Only on the full table does the
    // cloth switch change AltBackground and the table picture.
    for (const float unit : {1.0f, 0.78125f}) {
        SettingsFixture f(unit);
        const QImage before = f.form.Pic1->pixmap().toImage();
        f.Click(f.window->Command2[VosSet::Cloth]);
        const bool full = unit == 1.0f;
        EXPECT_EQ(f.window->AltBackground, full) << unit;
        EXPECT_EQ(f.form.Pic1->pixmap().toImage() != before, full) << unit;
        if (full) {
            // Switched, the table shows the blue skin; cancel returns it to green.
            EXPECT_EQ(f.form.Pic1->pixmap().toImage(), f.pictures.Skin("table_blue").toImage());
            f.Click(f.window->Command1[1]);
            EXPECT_FALSE(f.window->AltBackground);
            EXPECT_EQ(f.form.Pic1->pixmap().toImage(), f.pictures.Skin("table_green").toImage());
        }
    }
}

TEST(VosSet, TheClothSwitchLikeTheMusicSwitchNamesWhatAClickWillDo) {
    constexpr int BlueCloth = 6, GreenCloth = 7;
    // Whatever the player's profile tag, the table starts green.
    for (const char *tag : {"00", "kelvra", ""}) {
        SCOPED_TRACE(tag);
        SettingsFixture f(1.0f, QString::fromLatin1(tag));
        // Face 6 shows while the cloth is green and face 7 while it is blue, each naming the cloth
        // a click would give.
        EXPECT_TRUE(f.Shows(VosSet::Cloth, BlueCloth))
            << "on the green cloth a click turns it blue";
        f.Click(f.window->Command2[VosSet::Cloth]);
        EXPECT_TRUE(f.Shows(VosSet::Cloth, GreenCloth)) << "at once, as the music's switch";
        f.Click(f.window->Command1[1]);
        EXPECT_TRUE(f.Shows(VosSet::Cloth, BlueCloth));
        // Reopened, switched and confirmed, then opened again, the window shows face 7 for the
        // blue cloth that now stays.
        f.window->Toggle();
        f.Click(f.window->Command2[VosSet::Cloth]);
        f.Click(f.window->Command1[0]);
        f.window->Toggle();
        EXPECT_TRUE(f.Shows(VosSet::Cloth, GreenCloth)) << "opened again on the blue cloth";
    }
}

TEST(VosSet, OpensBesideTheTableAtItsSize) {
    SettingsFixture full;
    EXPECT_EQ(full.window->size(), QSize(220, 330));
    // The window sits 20 pixels in from the table's right edge and 127 up from its bottom. For the
    // rect (100,50,1040,796) that is x=900, y=389.
    EXPECT_EQ(full.window->Place(QRect(100, 50, 1040, 796)),
              QPoint(100 + 1040 - 220 - 20, 50 + 796 - 330 - 127));
    full.window->Toggle();
    EXPECT_FALSE(full.window->isVisible());

    SettingsFixture small(0.78125f);
    EXPECT_EQ(small.window->size(), QSize(219, 328));
    // At the smaller scale the window is 219 by 328 and placed at (559, 183) in an 800 by 600
    // rect.
    EXPECT_EQ(small.window->Place(QRect(0, 0, 800, 600)), QPoint(800 - 241, 600 - 417));
}

} // namespace
} // namespace drovash
