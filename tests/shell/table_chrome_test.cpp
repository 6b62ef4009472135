// The table window's own title bar and its minimising and restoring, with
// real mouse and key events on a dealt table.

#include "display/main_form.h"
#include "display/picture_box.h"
#include "shell/dealt_table.h"
#include "shell/exit_dialog.h"

#include <QApplication>
#include <QExposeEvent>
#include <QLabel>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::DealtTable;
using testing::WaitUntil;

// Counts exact matches of one event name in the recorded list.
long Count(const std::vector<std::string> &events, const char *event) {
    return std::count(events.begin(), events.end(), event);
}

// The hall's minimise orders heard so far, once the socket has delivered.
long HallMinimises(DealtTable &t) {
    // A predicate that never holds makes WaitUntil wait out its full 50 before counting, leaving
    // the socket time to deliver; every record since the start is counted, so callers compare
    // against a baseline.
    WaitUntil([] { return false; }, 50);
    return std::count_if(t.hall->heard.begin(), t.hall->heard.end(), [](const HallRecord &r) {
        // Only records with message 0x112 and wParam 0xF020 count, the pair the comment above
        // calls minimise orders.
        return r.message == 0x112 && r.wParam == 0xF020;
    });
}

TEST(TitleBar, StandsInTheTopBandOfTheFullSizeWindow) {
    DealtTable t;
    MainForm &form = t.table->mainForm();
    // The full-size window is 1040 by 796; both buttons are 22 wide at y = 2, the minimise one
    // ending at 989 + 22 = 1011, two pixels short of close at 1013.
    EXPECT_EQ(form.size(), QSize(1040, 796));
    EXPECT_EQ(form.ImgClose->geometry(), QRect(1013, 2, 22, 16));
    EXPECT_EQ(form.ImgMin->geometry(), QRect(989, 2, 22, 16));
    EXPECT_TRUE(form.LbMove->isVisible());
    EXPECT_EQ(form.lcaption->text(), form.windowTitle());
    EXPECT_EQ(form.FramePieces().size(), 8u);
}

TEST(TitleBar, WithoutATopBandNoTitleBarControlShowsOverTheTable) {
    struct Case {
        const char *name;
        QSize screen;
        bool titleBar;
    };
    // Only 1280x1024 leaves a top band; at 768 or 600 rows all four title controls stay hidden.
    for (const Case &c :
         {Case{"1280x1024", {1280, 1024}, true}, Case{"1366x768", {1366, 768}, false},
          Case{"1024x768", {1024, 768}, false}, Case{"800x600", {800, 600}, false}}) {
        SCOPED_TRACE(c.name);
        DealtTable t(c.screen);
        MainForm &form = t.table->mainForm();
        for (QWidget *control : std::initializer_list<QWidget *>{form.lcaption, form.LbMove,
                                                                 form.ImgMin, form.ImgClose})
            EXPECT_EQ(control->isVisible(), c.titleBar) << control->objectName().toStdString();
        if (!c.titleBar)
            continue;
        // Where the bar shows, the caption must clear every avatar, both compared in form
        // coordinates through mapTo.
        for (PictureBox *avatar : form.Tou)
            EXPECT_FALSE(form.lcaption->geometry().intersects(
                QRect(avatar->mapTo(&form, QPoint()), avatar->size())));
    }
}

TEST(TitleBar, TheCloseButtonIsTheTablesLeaveButton) {
    DealtTable t;
    MainForm &form = t.table->mainForm();
    ExitDialog &dialog = t.table->frmExit();
    // A right click does nothing; only the left button opens the leave dialog.
    QTest::mouseClick(form.ImgClose, Qt::RightButton);
    EXPECT_FALSE(dialog.isVisible()) << "the left button only";
    QTest::mouseClick(form.ImgClose, Qt::LeftButton);
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.geometry().center(), form.rect().center());
    EXPECT_TRUE(dialog.Label2->isVisible()) << "a hand runs";
    // Opening the dialog hides the score board.
    EXPECT_FALSE(t.table->panels().score().isVisible()) << "the score board makes way";
    // The same button toggles the dialog shut.
    QTest::mouseClick(form.ImgClose, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible()) << "a second click puts it away";

    // Pressed, then let go away from the button: no click.
    QTest::mousePress(form.ImgClose, Qt::LeftButton);
    // The release at x = -100 lies outside the 22-pixel-wide button, so the press and release make
    // no click.
    QTest::mouseRelease(form.ImgClose, Qt::LeftButton, {}, QPoint(-100, 8));
    EXPECT_FALSE(dialog.isVisible());
}

TEST(TitleBar, TheMinimiseButtonSilencesTheTableAndRestoringPutsTheHallDown) {
    DealtTable t;
    MainForm &form = t.table->mainForm();
    // A baseline before the click, since HallMinimises counts every order heard so far.
    const long minimises = HallMinimises(t);
    QTest::mouseClick(form.ImgMin, Qt::LeftButton);
    EXPECT_TRUE(form.isMinimized());
    EXPECT_EQ(Count(t.roles.events, "StopEffects"), 1);
    // Minimising stops effects once and leaves the hall as it is.
    EXPECT_EQ(HallMinimises(t), minimises) << "the hall stays as it is";

    form.showNormal();
    EXPECT_FALSE(form.isMinimized());
    // Restoring sends exactly one minimise order to the hall and does not stop effects again.
    EXPECT_EQ(HallMinimises(t), minimises + 1);
    EXPECT_EQ(Count(t.roles.events, "StopEffects"), 1);
}

TEST(TitleBar, PressingTheDragStripPutsTheChatWindowsAway) {
    DealtTable t;
    MainForm &form = t.table->mainForm();
    // A right press on the strip hides no chat windows; a left press hides them once.
    QTest::mousePress(form.LbMove, Qt::RightButton, {}, QPoint(100, 5));
    EXPECT_EQ(Count(t.roles.events, "HideChatWindows"), 0);
    QTest::mousePress(form.LbMove, Qt::LeftButton, {}, QPoint(100, 5));
    EXPECT_EQ(Count(t.roles.events, "HideChatWindows"), 1);
    EXPECT_EQ(form.LbMove->cursor().shape(), Qt::SizeAllCursor);
}

// The offscreen desktop, like some others, refuses to move windows itself:
// the window then follows the pointer while the strip is held.
TEST(TitleBar, TheDragStripMovesTheWindowByHandWhenTheDesktopWillNot) {
    DealtTable t;
    MainForm &form = t.table->mainForm();
    // The hand-made move below is only exercised because the desktop here refuses a system move.
    ASSERT_FALSE(form.windowHandle()->startSystemMove());
    form.move(100, 80);
    const QPoint start = form.pos();
    const QPoint grip(300, 6);
    QTest::mousePress(form.LbMove, Qt::LeftButton, {}, grip);
    QTest::mouseMove(form.LbMove, grip + QPoint(40, 25));
    // The window moves by the same (40, 25) the pointer moved from its press point.
    EXPECT_EQ(form.pos(), start + QPoint(40, 25));
    QTest::mouseRelease(form.LbMove, Qt::LeftButton, {}, grip + QPoint(40, 25));
    const QPoint dropped = form.pos();
    QTest::mouseMove(form.LbMove, grip + QPoint(90, 60));
    // After release, pointer moves no longer drag the window.
    EXPECT_EQ(form.pos(), dropped) << "let go, the window stays";
    QTest::mousePress(form.LbMove, Qt::RightButton, {}, grip);
    QTest::mouseMove(form.LbMove, grip + QPoint(-50, 0));
    EXPECT_EQ(form.pos(), dropped) << "the left button only";
    QTest::mouseRelease(form.LbMove, Qt::RightButton, {}, grip + QPoint(-50, 0));
}

TEST(WindowRestore, AfterTheBossKeyThePlayerPlaysByHandWithTheTablesTurnTime) {
    DealtTable t;
    MainForm &form = t.table->mainForm();
    TableState &state = t.table->state;
    // Set to 1 so that the restore can be seen resetting it to 0.
    state.TimeoutCount = 1;
    QTest::keyClick(&form, Qt::Key_F1);
    ASSERT_TRUE(form.isMinimized());
    // The boss key hands play to autoplay with a turn time of 0.
    ASSERT_TRUE(state.AutoPlay);
    ASSERT_EQ(state.TurnTime, 0);

    form.showNormal();
    EXPECT_FALSE(state.AutoPlay);
    EXPECT_EQ(state.TurnTime, 25) << "the turn time the login reply gave";
    EXPECT_EQ(state.TimeoutCount, 0);
    EXPECT_FALSE(state.HiddenAway);
    EXPECT_FALSE(state.PlayOpen);
}

// A desktop that never reports the window leaving the minimised state
// (Wayland) shows it again: the table notices from the window becoming
// active or exposed once it was seen away, once per minimise.
TEST(WindowRestore, IsNoticedFromActivationOrExposureWhenNoStateChangeComes) {
    // A fresh table per way of restoring, each minimised and restored twice, so the rule of one
    // hall order per minimise is checked on repeats.
    for (const bool byExposure : {false, true}) {
        SCOPED_TRACE(byExposure ? "exposed" : "activated");
        DealtTable t;
        MainForm &form = t.table->mainForm();
        TableState &state = t.table->state;
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        for (int minimise = 1; minimise <= 2; ++minimise) {
            SCOPED_TRACE(minimise);
            // Through the window, as the desktop delivers keys: a click sent to
            // the widget would give the keyboard back to the minimised window.
            QTest::keyClick(form.windowHandle(), Qt::Key_F1);
            ASSERT_TRUE(form.isMinimized());
            ASSERT_TRUE(state.AutoPlay);
            // The desktop takes the keyboard away with the window.
            QWidget elsewhere;
            elsewhere.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere));
            elsewhere.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
            ASSERT_FALSE(form.isActiveWindow());
            EXPECT_TRUE(state.AutoPlay) << "still away";

            const long minimises = HallMinimises(t);
            if (byExposure) {
                // The desktop stops showing the window, then shows it again.
                form.windowHandle()->hide();
                // Lets the hide reach the table before the check that autoplay still holds.
                QCoreApplication::processEvents();
                EXPECT_TRUE(state.AutoPlay) << "hidden";
                form.windowHandle()->show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
            } else {
                form.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
            }
            EXPECT_FALSE(state.AutoPlay) << "the player plays by hand again";
            EXPECT_EQ(state.TurnTime, 25);
            // The table leaves the minimised state itself, or the next F1 would not count as a new
            // minimise.
            EXPECT_FALSE(form.isMinimized()) << "so that the next minimise is one";
            EXPECT_EQ(HallMinimises(t), minimises + 1);

            // Activating again with no minimise between sends nothing more to the hall.
            form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
            EXPECT_EQ(HallMinimises(t), minimises + 1) << "once per minimise";
        }
    }
}

} // namespace
} // namespace drovash
