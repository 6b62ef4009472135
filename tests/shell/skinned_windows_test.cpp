// The table's rounded side windows, each opened by the player's own click or
// pointer, take the outline of their skins: a press on a clear corner lands
// on the table below, with or without a compositor to blend the corners.

#include "chat/chat_windows.h"
#include "chat/table_chat.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "panels/chu_pai.h"
#include "panels/hero.h"
#include "panels/information.h"
#include "panels/score.h"
#include "shell/dealt_table.h"
#include "shell/exit_dialog.h"
#include "shell/table_dialogs.h"
#include "sound/vos_set.h"
#include "support/audio_driver.h"
#include "support/mouse.h"

#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::DealtTable;
using testing::WindowAt;

void Click(QWidget *widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

struct SideWindow {
    const char *name;
    std::function<void(DealtTable &)> open; // the player's click or pointer
    std::function<QWidget *(DealtTable &)> window;
};

TableChat &ChatOf(DealtTable &t) {
    return dynamic_cast<TableChat &>(t.table->chat());
}

const std::vector<SideWindow> &SideWindows() {
    static const std::vector<SideWindow> windows{
        {"illegal-play notice",
         [](DealtTable &t) {
             Click(t.Card(2)); // with the raised card: two ranks, no play
             Click(t.table->mainForm().Operation[0]);
         },
         [](DealtTable &t) -> QWidget * { return &t.table->panels().chuPai(); }},
        {"player card", [](DealtTable &t) { testing::MouseMoveOver(t.table->mainForm().Tou[1]); },
         [](DealtTable &t) -> QWidget * { return &t.table->panels().information(); }},
        {"score board",
         [](DealtTable &t) { Click(t.table->mainForm().AnNiu[TableButton::Record]); },
         [](DealtTable &t) -> QWidget * { return &t.table->panels().score(); }},
        {"history board",
         [](DealtTable &t) { Click(t.table->mainForm().AnNiu[TableButton::Level]); },
         [](DealtTable &t) -> QWidget * { return &t.table->panels().hero(); }},
        {"sound settings",
         [](DealtTable &t) { Click(t.table->mainForm().AnNiu[TableButton::Settings]); },
         [](DealtTable &t) -> QWidget * { return t.table->vosSet(); }},
        {"quick phrases", [](DealtTable &t) { Click(t.table->mainForm().imgword1); },
         [](DealtTable &t) -> QWidget * { return &ChatOf(t).huifu(); }},
        {"chat history",
         [](DealtTable &t) { Click(t.table->mainForm().AnNiu[TableButton::QuickChat]); },
         [](DealtTable &t) -> QWidget * { return &ChatOf(t).Talk(); }},
        {"leave dialog",
         [](DealtTable &t) { Click(t.table->mainForm().AnNiu[TableButton::Leave]); },
         [](DealtTable &t) -> QWidget * { return &t.table->frmExit(); }},
    };
    return windows;
}

TEST(SkinnedWindows, EachTakesTheOutlineOfItsSkin) {
    testing::AudioDriver driver("dummy");
    for (const QSize screen : {QSize(1280, 1024), QSize(800, 600)}) {
        DealtTable t(screen, testing::DealFrame(), /*ownParts=*/true);
        QWidget *table = t.table->mainForm().window();
        t.table->panels().score().hide();
        t.table->panels().hero().hide();
        for (const SideWindow &side : SideWindows()) {
            SCOPED_TRACE(std::string(side.name) + " at " + std::to_string(screen.width()));
            side.open(t);
            QWidget *window = side.window(t);
            ASSERT_TRUE(window && window->isVisible());
            const QRect place = window->geometry();
            for (const QPoint corner :
                 {place.topLeft(), place.topRight(), place.bottomLeft(), place.bottomRight()})
                EXPECT_NE(WindowAt(corner, table), window) << "a clear corner";
            for (const QPoint inside :
                 {place.center(), place.topLeft() + QPoint(8, place.height() / 2),
                  place.topRight() + QPoint(-8, place.height() / 2)})
                EXPECT_EQ(WindowAt(inside, table), window) << "the skin's body";
            window->hide();
        }
    }
}

// The boards and the chat window are drawn on the table window: wherever the
// desktop puts the table, the score board opens centred on it and the chat
// window at its place on it, and they move with it.
TEST(SkinnedWindows, TheScoreBoardAndTheChatWindowStandAtTheirPlacesOnTheTable) {
    testing::AudioDriver driver("dummy");
    DealtTable t(QSize(1280, 1024), testing::DealFrame(), /*ownParts=*/true);
    MainForm &form = t.table->mainForm();
    Score &score = t.table->panels().score();
    score.hide();
    form.move(180, 120);
    t.table->dialogs().ShowScoreBoard();
    ASSERT_TRUE(score.isVisible());
    EXPECT_EQ(score.parentWidget(), &form);
    EXPECT_EQ(score.geometry().center(), form.rect().center());
    score.hide();

    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                      form.Lbchat->mapTo(&form, form.Lbchat->rect().center()));
    TalkWindow &talk = dynamic_cast<TableChat &>(t.table->context().chat).Talk();
    ASSERT_TRUE(talk.isVisible());
    EXPECT_EQ(talk.parentWidget(), &form);
    const QPoint place(static_cast<int>(0.3 * form.width()),
                       static_cast<int>(0.66 * form.height()));
    EXPECT_EQ(talk.pos(), place);
    form.move(40, 30);
    EXPECT_EQ(talk.mapToGlobal(QPoint()), form.mapToGlobal(place)) << "it goes with the table";
}

} // namespace
} // namespace drovash
