// The table ending for this client through the pump: another player's coin
// shortage or departure, the table-closed notice, what arrives while the
// table pauses, and the hall's orders over a notice left from the session.

#include "actions/table_buttons.h"
#include "aids/card_counter.h"
#include "aids/player_aids.h"
#include "display/main_form.h"
#include "net/game_socket.h"
#include "panels/score.h"
#include "protocol/gbk_text.h"
#include "shell/dealt_table.h"
#include "shell/exit_dialog.h"
#include "shell/other_exit_dialog.h"
#include "shell/table_dialogs.h"
#include "support/mouse.h"
#include "table/table_pause.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>

namespace drovash {
namespace {

using testing::ClickAt;
using testing::DealtTable;
using testing::WaitUntil;

// The table-status frame: a sub-code and its seat byte.
Frame StatusFrame(std::uint8_t subCode, std::uint8_t seats) {
    Frame frame{};
    frame[3] = 16;
    frame[6] = seats;
    frame[15] = subCode;
    return frame;
}

Frame TableClosedFrame(const QString &notice) {
    Frame frame{};
    frame[3] = 22;
    WriteGbkText(frame, TextField{16, 200}, notice);
    return frame;
}

// A dealt table (we are seat 2, "left" sits at seat 4 on our left) whose
// server ends it with `frame`; the pauses of the sequence are ended by hand.
struct EndingTable : DealtTable {
    OtherExitDialog &Notice() { return table->frmOtherExit(); }
    void EndPauses() {
        for (int i = 0; i < 8 && table->pause().Running(); ++i)
            table->pause().timer.Fire();
    }
    // Ticks until the frame is handled, then runs the sequence to its notice.
    void EndWith(const Frame &frame) {
        server.Send(frame);
        TickUntil([&] { return table->pause().Running(); });
        EndPauses();
    }
};

TEST(TableEnd, AnotherPlayersCoinShortageKeepsTheTableAndScoreBoardUpThenShowsTheNoticeOverIt) {
    EndingTable t;
    MainForm &form = t.table->mainForm();
    Score &score = t.table->panels().score();
    score.hide();
    t.server.Send(StatusFrame(3, 4));
    ASSERT_TRUE(t.TickUntil([&] { return t.table->pause().Running(); }));
    t.Ticks(3);
    EXPECT_FALSE(form.isMinimized()) << "the table stays on screen for the pause";
    EXPECT_TRUE(score.isVisible()) << "with the score board over it";
    EXPECT_FALSE(t.Notice().isVisible()) << "the notice waits for the end of the pause";

    t.table->pause().timer.Fire();
    ASSERT_TRUE(t.Notice().isVisible());
    EXPECT_EQ(t.Notice().Label1->text(), u"left的金币不够，退出游戏！游戏结束！"_qs);
    EXPECT_FALSE(form.isMinimized());
    EXPECT_EQ(t.Notice().geometry().center(), form.rect().center()) << "over the table";
    t.EndPauses();
    t.Ticks(3);
    EXPECT_FALSE(form.isMinimized()) << "the table waits for the player's answer";
    EXPECT_FALSE(t.hall->Heard(0x112, 0xF120));
    EXPECT_EQ(t.terminations, 0);

    ClickAt(t.Notice().imgOK);
    EXPECT_TRUE(WaitUntil([&] { return t.hall->Heard(0x112, 0xF120); }));
    EXPECT_TRUE(form.isMinimized());
}

// The notice is drawn on the table window; a modal one keeps the table's
// clicks and keys until Enter or Esc (or its buttons) answer it.
TEST(TableEnd, AModalNoticeKeepsTheTablesClicksAndKeysUntilItIsAnswered) {
    struct Case {
        const char *name;
        bool modal;
        Qt::Key answer;
        bool confirmed;
    };
    for (const Case &c : {Case{"modal, Esc", true, Qt::Key_Escape, false},
                          Case{"modal, Enter", true, Qt::Key_Return, true},
                          Case{"not modal", false, Qt::Key_Escape, false}}) {
        SCOPED_TRACE(c.name);
        EndingTable t;
        MainForm &form = t.table->mainForm();
        QWindow *window = form.windowHandle();
        ExitDialog &leave = t.table->frmExit();
        CardCounter &counter = t.table->context().aids.counter;
        t.table->dialogs().ShowOtherExitNotice(u"您的金币不够，退出游戏！游戏结束！"_qs, c.modal);
        ASSERT_TRUE(t.Notice().isVisible());
        EXPECT_EQ(t.Notice().parentWidget(), &form) << "drawn on the table window";
        EXPECT_EQ(t.Notice().geometry().center(), form.rect().center());

        ClickAt(form.AnNiu[TableButton::Leave]);
        EXPECT_EQ(leave.isVisible(), !c.modal) << "a click on the table";
        leave.hide();
        QTest::keyClick(window, Qt::Key_F2);
        EXPECT_EQ(counter.IsOpen(), !c.modal) << "a key of the table";
        if (counter.IsOpen())
            QTest::keyClick(window, Qt::Key_F2);
        if (!c.modal)
            continue;

        QTest::keyClick(window, c.answer);
        EXPECT_FALSE(t.Notice().isVisible()) << "answered";
        EXPECT_EQ(t.table->state.LeavePending, !c.confirmed);
        if (c.confirmed)
            continue; // the table leaves for the hall
        ClickAt(form.AnNiu[TableButton::Leave]);
        EXPECT_TRUE(leave.isVisible()) << "the table takes clicks again";
    }
}

TEST(TableEnd, FramesArrivingWhileTheTablePausesWaitInTheSocketAndCannotFillTheRing) {
    EndingTable t;
    t.server.Send(StatusFrame(1, 1 | 2)); // "left" leaves during the hand
    ASSERT_TRUE(t.TickUntil([&] { return t.table->pause().Running(); }));
    // More frames than the receive ring holds, all arriving during the pause.
    Frame status = StatusFrame(2, 0);
    QByteArray burst;
    for (int i = 0; i < 200; ++i)
        burst.append(reinterpret_cast<const char *>(status.data()), 272);
    t.server.SendRaw(burst);
    t.Ticks(10);
    EXPECT_EQ(t.terminations, 0);
    EXPECT_FALSE(t.table->Ended());

    t.table->pause().timer.Fire();
    ASSERT_TRUE(t.Notice().isVisible());
    EXPECT_EQ(t.Notice().Label1->text(), u"玩家left退出了游戏！游戏结束！"_qs);
    t.EndPauses();
    t.Ticks(5);
    EXPECT_EQ(t.terminations, 0);
    EXPECT_TRUE(t.Notice().isVisible());
}

struct LongNotice {
    const char *name;
    QString notice;
    bool taller;
};

TEST(TableEnd, ATableClosedNoticeShowsWholeWithTheButtonsBelowIt) {
    const QString sentence = u"服务器将于今晚维护，牌桌现在结束，请稍后回到大厅再开新局。"_qs;
    const QString words = u"the table closes now for the nightly upkeep; "_qs;
    const QString address = u"http://www.kelvra.example/notice/"_qs;
    const std::vector<LongNotice> cases = {
        {"a short notice", u"牌桌已结束。"_qs, false},
        {"100 Chinese characters", sentence.repeated(4).left(100), true},
        {"199 letters and blanks", words.repeated(5).left(199), true},
        {"an address of 199 characters", address + QString(199 - address.size(), u'a'), true},
    };
    for (const LongNotice &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LE(ToGbk(c.notice).size(), 200);
        EndingTable t;
        t.EndWith(TableClosedFrame(c.notice));
        OtherExitDialog &notice = t.Notice();
        ASSERT_TRUE(notice.isVisible());
        const QLabel &text = *notice.Label1;
        EXPECT_EQ(text.text(), c.notice) << "nothing is cut off the notice";
        EXPECT_EQ(notice.height() > 150, c.taller);
        EXPECT_EQ(notice.width(), 300);

        // Tall enough for every line: at least the lines the text fills when
        // broken anywhere, and as many as the label itself needs.
        const QFontMetrics metrics(text.font());
        const int lines = static_cast<int>(
            std::ceil(metrics.horizontalAdvance(c.notice) / static_cast<double>(text.width())));
        EXPECT_GE(text.height(), lines * metrics.height());
        EXPECT_GE(text.height(), text.heightForWidth(text.width()));
        EXPECT_TRUE(notice.rect().contains(text.geometry()));
        for (const QWidget *button :
             {static_cast<QWidget *>(notice.imgOK), static_cast<QWidget *>(notice.imgCancel)}) {
            EXPECT_GE(button->y(), text.geometry().bottom()) << "below the text";
            EXPECT_TRUE(notice.rect().contains(button->geometry()));
        }
        EXPECT_EQ(notice.geometry().center(), t.table->mainForm().rect().center());
    }
}

TEST(TableEnd, TheHallsOrderClosesTheNoticeLeftFromTheEndedSession) {
    struct Case {
        const char *name;
        std::uint32_t order;
        bool newSession;
    };
    for (const Case &c : {Case{"reconnect order", 0x16, true}, Case{"close order", 0x400, false},
                          Case{"close request", 0x303, false}}) {
        SCOPED_TRACE(c.name);
        EndingTable t;
        t.EndWith(TableClosedFrame(u"牌桌已结束。"_qs));
        ASSERT_TRUE(t.Notice().isVisible());
        t.hall->Send(c.order);
        EXPECT_TRUE(WaitUntil([&] { return !t.Notice().isVisible(); }));
        t.EndPauses();
        if (c.newSession) {
            EXPECT_TRUE(t.TickUntil([&] {
                return t.server.Accepted() == 2 && !t.server.Frames().empty() &&
                       t.server.Frames()[0][3] == 18;
            }));
        }
        EXPECT_FALSE(t.Notice().isVisible());
        EXPECT_EQ(t.terminations, 0);
    }
}

} // namespace
} // namespace drovash
