// Leaving by the player's hand: the leave dialog from Esc, the leave button
// and the desktop's close, the leave itself, and the nine table buttons, all
// with real mouse and key events on a dealt table.

#include "display/main_form.h"
#include "net/game_socket.h"
#include "panels/chu_pai.h"
#include "protocol/outbound_frames.h"
#include "shell/dealt_table.h"
#include "shell/exit_dialog.h"
#include "shell/other_exit_dialog.h"
#include "shell/table_dialogs.h"
#include "support/mouse.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::DealtTable;
using testing::WaitUntil;

// QTest clicks at the widget's centre when no position is given.
void Click(QWidget *widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

TEST(LeaveDialog, OpensCentredFromEscTheLeaveButtonAndTheDesktopsClose) {
    DealtTable t;
    MainForm &form = t.table->mainForm();
    ExitDialog &dialog = t.table->frmExit();
    // With a card raised Esc lowers it; with none raised Esc is the leave key.
    Click(t.Card(0));
    QTest::keyClick(&form, Qt::Key_Escape);
    ASSERT_TRUE(dialog.isVisible());
    // The dialog is centred on the table window.
    EXPECT_EQ(dialog.geometry().center(), form.rect().center());
    // The warning label shows because a hand is in progress.
    EXPECT_TRUE(dialog.Label2->isVisible()) << "a hand runs";
    EXPECT_FALSE(t.table->panels().score().isVisible()) << "the score board makes way";
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible()) << "a second Esc puts it away";

    Click(form.AnNiu[TableButton::Leave]);
    EXPECT_TRUE(dialog.isVisible());
    Click(dialog.pbCancel);
    EXPECT_FALSE(dialog.isVisible());

    // close() returns false, so the desktop's close is refused. The table stays open and the leave
    // dialog is shown instead.
    EXPECT_FALSE(form.close()) << "the desktop's close keeps the table";
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(form.isVisible());
}

TEST(LeaveDialog, EscOnTheDialogItselfIsCancel) {
    DealtTable t;
    ExitDialog &dialog = t.table->frmExit();
    Click(t.table->mainForm().AnNiu[TableButton::Leave]);
    ASSERT_TRUE(dialog.isVisible());
    // A click on the dialog gives it the keys; the key comes through the
    // table window it is drawn on.
    testing::ClickAt(&dialog, Qt::LeftButton, dialog.Label1->geometry().center());
    ASSERT_TRUE(dialog.hasFocus());
    QTest::keyClick(t.table->mainForm().windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    // Waits out 20 so a leave frame, had one been sent, would have reached the server.
    WaitUntil([] { return false; }, 20);
    EXPECT_NE(t.server.Frames().back(), BuildLeaveFrame(2)) << "the player stays";
    EXPECT_EQ(t.table->Winsock1().State(), SocketState::Connected);
}

TEST(LeaveDialog, WarnsOfTheLostPointsOnlyAPlayerInAHand) {
    struct Case {
        const char *name;
        bool inHand;
        bool spectator;
        bool warned;
    };
    // The warning shows only when both conditions hold: a hand in progress and a player who is not
    // a spectator.
    for (const Case &c :
         {Case{"in a hand", true, false, true}, Case{"between hands", false, false, false},
          Case{"a spectator", true, true, false}}) {
        SCOPED_TRACE(c.name);
        DealtTable t;
        t.table->state.InHand = c.inHand;
        t.table->state.IsSpectator = c.spectator;
        Click(t.table->mainForm().AnNiu[TableButton::Leave]);
        EXPECT_EQ(t.table->frmExit().Label2->isVisible(), c.warned);
    }
}

TEST(LeaveDialog, LeavingSendsTheLeaveFrameClosesTheTableAndRestoresTheHall) {
    DealtTable t;
    Click(t.table->mainForm().AnNiu[TableButton::Leave]);
    Click(t.table->frmExit().pbCloseMe);
    // Waits until the last frame the server holds is the leave frame for seat 2.
    ASSERT_TRUE(WaitUntil([&] {
        const auto frames = t.server.Frames();
        return !frames.empty() && frames.back() == BuildLeaveFrame(2);
    }));
    // The 400 pause must run before the table closes, so the leave frame gets time to go out
    // first.
    EXPECT_TRUE(t.table->pause().Running()) << "the frame gets time to go out";
    EXPECT_EQ(t.table->pause().timer.Interval(), 400);
    t.table->pause().timer.Fire();
    // Only after the pause ends does the hall hear 0x112 with 0xF120. By then the socket is down,
    // InHand is cleared and the player's user id is empty.
    ASSERT_TRUE(WaitUntil([&] { return t.hall->Heard(0x112, 0xF120); }));
    EXPECT_FALSE(t.table->frmExit().isVisible());
    EXPECT_NE(t.table->Winsock1().State(), SocketState::Connected);
    EXPECT_FALSE(t.table->state.InHand);
    EXPECT_TRUE(t.table->state.Player[0].UserId.isEmpty());
    // The hall is still open, so leaving does not end the client.
    EXPECT_EQ(t.terminations, 0);
}

TEST(LeaveDialog, TheLeaveWaitsForTheDealOnScreen) {
    DealtTable t;
    // With DealDone false, the leave is held while the deal is still on screen.
    t.table->state.DealDone = false;
    Click(t.table->mainForm().AnNiu[TableButton::Leave]);
    Click(t.table->frmExit().pbCloseMe);
    WaitUntil([] { return false; }, 50);
    // Neither the leave frame nor the disconnect has happened after the wait.
    EXPECT_NE(t.server.Frames().back(), BuildLeaveFrame(2));
    EXPECT_EQ(t.table->Winsock1().State(), SocketState::Connected);
}

TEST(OtherExitNotice, AnAnswerDuringAPauseIsCarriedOutAfterIt) {
    DealtTable t;
    t.table->dialogs().ShowOtherExitNotice(u"玩家left退出了游戏！游戏结束！"_qs, false);
    // A pause of 2 starts before the notice's OK is clicked, so the answer to the notice has to
    // wait for it.
    t.table->pause().Run(2, [] {});
    Click(t.table->frmOtherExit().imgOK);
    WaitUntil([] { return false; }, 50);
    EXPECT_FALSE(t.hall->Heard(0x112, 0xF120)) << "not while the table pauses";
    t.table->pause().timer.Fire();
    // Firing the timer completes the pause, and the answer then reaches the hall.
    EXPECT_TRUE(WaitUntil([&] { return t.hall->Heard(0x112, 0xF120); }));
    EXPECT_NE(t.table->Winsock1().State(), SocketState::Connected);
}

TEST(TableButtons, EachButtonDoesItsJob) {
    DealtTable t;
    MainForm &form = t.table->mainForm();
    // Counts how many times a named event appears in the roles log.
    const auto heard = [&](const char *event) {
        return std::count(t.roles.events.begin(), t.roles.events.end(), event);
    };
    Click(form.AnNiu[TableButton::Send]);
    EXPECT_EQ(heard("SendInputLine"), 1);
    Click(form.AnNiu[TableButton::QuickChat]);
    EXPECT_EQ(heard("ToggleTalkWindow"), 1);
    Click(form.AnNiu[TableButton::Settings]);
    EXPECT_EQ(heard("ToggleSettingsWindow"), 1);
    Click(form.AnNiu[TableButton::Rules]);
    // The Rules button opens exactly one URL: http, with a path under /rules.
    ASSERT_EQ(t.opened.size(), 1u);
    EXPECT_EQ(t.opened[0].scheme(), u"http"_qs);
    EXPECT_TRUE(t.opened[0].path().startsWith(u"/rules"_qs));

    Score &score = t.table->panels().score();
    score.hide();
    // Record toggles the score board: the first click shows it and the second hides it.
    Click(form.AnNiu[TableButton::Record]);
    EXPECT_TRUE(score.isVisible());
    Click(form.AnNiu[TableButton::Record]);
    EXPECT_FALSE(score.isVisible());
    Hero &hero = t.table->panels().hero();
    hero.hide();
    Click(form.AnNiu[TableButton::Level]);
    EXPECT_TRUE(hero.isVisible());

    // The log is cleared first, so each count of 1 below comes from Minimise alone.
    t.roles.events.clear();
    Click(form.AnNiu[TableButton::Minimise]);
    EXPECT_TRUE(form.isMinimized());
    EXPECT_FALSE(hero.isVisible());
    EXPECT_EQ(heard("HideChatWindows"), 1) << "Talk and huifu leave with the table";
    EXPECT_EQ(heard("HideSettingsWindow"), 1);
    // Passes when the hall heard nothing at all, or heard no 0x112 with 0xF020.
    EXPECT_TRUE(t.hall->heard.empty() || !t.hall->Heard(0x112, 0xF020))
        << "the hall is left as it is";
}

TEST(TableButtons, TheBoardsSitWhereTheTablePlacesThemOnBothScreens) {
    // Each screen size builds its own table, and the board positions are checked against that
    // table's form.
    for (const QSize screen : {QSize(1280, 1024), QSize(800, 600)}) {
        SCOPED_TRACE(screen.width());
        DealtTable t(screen);
        MainForm &form = t.table->mainForm();
        Score &score = t.table->panels().score();
        Hero &hero = t.table->panels().hero();
        score.hide();
        hero.hide();
        Click(form.AnNiu[TableButton::Record]);
        EXPECT_EQ(score.geometry().center(), form.rect().center());
        Click(form.AnNiu[TableButton::Level]);
        // The hero board sits 50 units of UnitY below the centre, truncated to whole pixels. With
        // a UnitY of 0.75, for example, 50 × 0.75 = 37.5, which becomes 37.
        const int lower = static_cast<int>(50 * t.table->state.UnitY);
        EXPECT_EQ(hero.geometry().center(), form.rect().center() + QPoint(0, lower));
    }
}

} // namespace
} // namespace drovash
