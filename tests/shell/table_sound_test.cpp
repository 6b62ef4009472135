// A whole table with its own mixer: it starts with or without a sound
// device, and the settings button opens the sound settings beside it.

#include "display/main_form.h"
#include "display/picture_box.h"
#include "sound/mixer_sound.h"
#include "sound/vos_set.h"
#include "state/table_state.h"
#include "support/audio_driver.h"
#include "support/table_fixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace drovash::testing {
namespace {

// Builds a logged-in table with its own mixer (the last constructor argument) and shows it. Each
// test declares its AudioDriver before this fixture, so the driver exists while the mixer is made
// and is destroyed after it.
struct SoundingTable : TableFixture {
    SoundingTable() : TableFixture(QStringLiteral("Quenmere"), false, QSize(1280, 1024), true) {
        table->Start(LaunchLineFor(server.Port()));
        TickUntil([&] { return server.Frames().size() == 1; });
        server.Send(AdmittedFrame());
        TickUntil([&] { return table->state.LoginOk; });
        table->mainForm().show();
    }
};

TEST(TableSound, TheSettingsButtonOpensAndClosesTheSettingsBesideTheTable) {
    AudioDriver driver("dummy");
    SoundingTable t;
    EXPECT_FALSE(t.table->mixer()->DeviceFailed()) << "the dummy device works";
    MainForm &form = t.table->mainForm();
    PictureBox *settings = form.AnNiu[TableButton::Settings];
    settings->show();
    QTest::mouseClick(settings, Qt::LeftButton);
    auto *window = dynamic_cast<VosSet *>(form.findChild<QWidget *>(QStringLiteral("VosSet")));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), &form) << "drawn on the table window";
    // The window sits where its own Place puts it for the table's rectangle.
    EXPECT_EQ(window->pos(), window->Place(form.rect()));
    // A second click on the same button hides the window rather than opening another.
    QTest::mouseClick(settings, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

TEST(TableSound, TheSettingsLeaveWithAClickOnTheTableAndTheBossKey) {
    AudioDriver driver("dummy");
    SoundingTable t;
    MainForm &form = t.table->mainForm();
    PictureBox *settings = form.AnNiu[TableButton::Settings];
    settings->show();
    QTest::mouseClick(settings, Qt::LeftButton);
    ASSERT_TRUE(t.table->vosSet() && t.table->vosSet()->isVisible());
    // A click on Pic1 closes the settings, and later F1 closes them again and also sets
    // HiddenAway.
    QTest::mouseClick(form.Pic1, Qt::LeftButton);
    EXPECT_FALSE(t.table->vosSet()->isVisible()) << "a click on the cloth";
    QTest::mouseClick(settings, Qt::LeftButton);
    ASSERT_TRUE(t.table->vosSet()->isVisible());
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_FALSE(t.table->vosSet()->isVisible()) << "the boss key";
    EXPECT_TRUE(t.table->state.HiddenAway);
}

TEST(TableSound, WithoutADeviceTheTableStartsAndStaysSilent) {
    AudioDriver driver("no-such-device");
    {
        SoundingTable t;
        EXPECT_TRUE(t.table->state.LoginOk);
        EXPECT_TRUE(t.table->mixer()->DeviceFailed());
        // A failed device changes neither switch; only DeviceFailed reports it.
        EXPECT_TRUE(t.table->state.VoiceOn) << "the player's switch is not the device";
        EXPECT_TRUE(t.table->state.SoundOn) << "effects are still attempted";
    }
}

} // namespace
} // namespace drovash::testing
