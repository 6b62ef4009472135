// The table window's own title bar and its minimising and restoring, with
// real mouse and key events on a dealt table.

#include "display/main_form.h"
#include "display/picture_box.h"
#include "shell/dealt_table.h"
#include "shell/exit_dialog.h"

#include <QLabel>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::DealtTable;
using testing::WaitUntil;

long Count(const std::vector<std::string> &events, const char *event) {
    return std::count(events.begin(), events.end(), event);
}

// The hall's minimise orders heard so far, once the socket has delivered.
long HallMinimises(DealtTable &t) {
    WaitUntil([] { return false; }, 50);
    return std::count_if(t.hall->heard.begin(), t.hall->heard.end(), [](const HallRecord &r) {
        return r.message == 0x112 && r.wParam == 0xF020;
    });
}

TEST(TitleBar, StandsInTheTopBandOfTheFullSizeWindow) {
    DealtTable t;
    MainForm &form = t.table->mainForm();
    EXPECT_EQ(form.size(), QSize(1040, 796));
    EXPECT_EQ(form.ImgClose->geometry(), QRect(1013, 2, 22, 16));
    EXPECT_EQ(form.ImgMin->geometry(), QRect(989, 2, 22, 16));
    EXPECT_TRUE(form.LbMove->isVisible());
    EXPECT_EQ(form.lcaption->text(), form.windowTitle());
    EXPECT_EQ(form.FramePieces().size(), 8u);
}

TEST(TitleBar, TheCloseButtonIsTheTablesLeaveButton) {
    DealtTable t;
    MainForm &form = t.table->mainForm();
    ExitDialog &dialog = t.table->frmExit();
    QTest::mouseClick(form.ImgClose, Qt::RightButton);
    EXPECT_FALSE(dialog.isVisible()) << "the left button only";
    QTest::mouseClick(form.ImgClose, Qt::LeftButton);
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.geometry().center(), form.geometry().center());
    EXPECT_TRUE(dialog.Label2->isVisible()) << "a hand runs";
    EXPECT_FALSE(t.table->panels().score().isVisible()) << "the score board makes way";
    QTest::mouseClick(form.ImgClose, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible()) << "a second click puts it away";

    // Pressed, then let go away from the button: no click.
    QTest::mousePress(form.ImgClose, Qt::LeftButton);
    QTest::mouseRelease(form.ImgClose, Qt::LeftButton, {}, QPoint(-100, 8));
    EXPECT_FALSE(dialog.isVisible());
}

TEST(TitleBar, TheMinimiseButtonSilencesTheTableAndRestoringPutsTheHallDown) {
    DealtTable t;
    MainForm &form = t.table->mainForm();
    const long minimises = HallMinimises(t);
    QTest::mouseClick(form.ImgMin, Qt::LeftButton);
    EXPECT_TRUE(form.isMinimized());
    EXPECT_EQ(Count(t.roles.events, "StopEffects"), 1);
    EXPECT_EQ(HallMinimises(t), minimises) << "the hall stays as it is";

    form.showNormal();
    EXPECT_FALSE(form.isMinimized());
    EXPECT_EQ(HallMinimises(t), minimises + 1);
    EXPECT_EQ(Count(t.roles.events, "StopEffects"), 1);
}

TEST(TitleBar, PressingTheDragStripPutsTheChatWindowsAway) {
    DealtTable t;
    MainForm &form = t.table->mainForm();
    QTest::mousePress(form.LbMove, Qt::RightButton, {}, QPoint(100, 5));
    EXPECT_EQ(Count(t.roles.events, "HideChatWindows"), 0);
    QTest::mousePress(form.LbMove, Qt::LeftButton, {}, QPoint(100, 5));
    EXPECT_EQ(Count(t.roles.events, "HideChatWindows"), 1);
    EXPECT_EQ(form.LbMove->cursor().shape(), Qt::SizeAllCursor);
}

TEST(WindowRestore, AfterTheBossKeyThePlayerPlaysByHandWithTheTablesTurnTime) {
    DealtTable t;
    MainForm &form = t.table->mainForm();
    TableState &state = t.table->state;
    state.TimeoutCount = 1;
    QTest::keyClick(&form, Qt::Key_F1);
    ASSERT_TRUE(form.isMinimized());
    ASSERT_TRUE(state.AutoPlay);
    ASSERT_EQ(state.TurnTime, 0);

    form.showNormal();
    EXPECT_FALSE(state.AutoPlay);
    EXPECT_EQ(state.TurnTime, 25) << "the turn time the login reply gave";
    EXPECT_EQ(state.TimeoutCount, 0);
    EXPECT_FALSE(state.HiddenAway);
    EXPECT_FALSE(state.PlayOpen);
}

} // namespace
} // namespace drovash
