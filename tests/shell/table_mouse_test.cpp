// Real mouse events on a dealt table: each picture control answers its own
// presses and moves, and none of them reaches the table surface under it.

#include "display/hover_faces.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "panels/hero.h"
#include "panels/information.h"
#include "panels/score.h"
#include "panels/side_panels.h"
#include "support/mouse.h"
#include "support/table_fixture.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::LaunchLineFor;
using testing::MouseMoveOver;
using testing::TableFixture;

// Our turn to lead on a dealt table, the first card raised by a click, the
// score board and history board open.
struct DealtTable : TableFixture {
    DealtTable() {
        table->Start(LaunchLineFor(server.Port()));
        TickUntil([&] { return server.Frames().size() == 1; });
        Frame admitted{};
        admitted[3] = 18;
        admitted[11] = 25;
        admitted[15] = 1;
        server.Send(admitted);
        TickUntil([&] { return table->state.LoginOk; });
        table->state.Player[0].Seat = 2;
        table->state.Player[1].Seat = 4;
        table->state.Profile[1].NickName = QStringLiteral("left");
        server.Send(testing::DealFrame());
        TickUntil([&] { return table->state.InHand && table->state.DealDone; });
        Frame lead{};
        lead[3] = 6;
        lead[11] = 2;
        lead[15] = 1;
        server.Send(lead);
        TickUntil([&] { return table->state.MyPlayTurn; });
        MainForm &form = table->mainForm();
        form.show();
        for (PictureBox *control : {form.Operation[5], form.btnJiaofen[0], form.AnNiu[3]})
            control->show();
        QTest::mouseClick(Card(0), Qt::LeftButton);
        table->panels().score().show();
        table->panels().hero().show();
    }

    PictureBox *Card(int position) {
        const int image = table->state.Player[0].Cards[static_cast<std::size_t>(position)].Ctrl;
        return table->mainForm().cardImage0[static_cast<std::size_t>(image)];
    }

    int PlaysSent() {
        testing::WaitUntil([] { return false; }, 20);
        Ticks(2);
        testing::WaitUntil([] { return false; }, 20);
        const auto frames = server.Frames();
        return static_cast<int>(
            std::count_if(frames.begin(), frames.end(), [](const Frame &f) { return f[3] == 7; }));
    }

    bool BoardsOpen() {
        return table->panels().score().isVisible() && table->panels().hero().isVisible();
    }
};

TEST(TableMouse, APressIsHandledByTheControlUnderThePointerAlone) {
    struct Case {
        const char *name;
        std::function<QWidget *(DealtTable &)> control;
        Qt::MouseButton button;
        int plays;       // play frames the press sends
        bool boardsStay; // the side boards stay open
    };
    const std::vector<Case> cases = {
        {"right click on a hand card", [](DealtTable &t) { return t.Card(5); }, Qt::RightButton, 1,
         true},
        {"left click on a hand card", [](DealtTable &t) { return t.Card(5); }, Qt::LeftButton, 0,
         true},
        {"right click on Operation(5)",
         [](DealtTable &t) { return t.table->mainForm().Operation[5]; }, Qt::RightButton, 0, true},
        {"right click on btnJiaofen(0)",
         [](DealtTable &t) { return t.table->mainForm().btnJiaofen[0]; }, Qt::RightButton, 0, true},
        {"right click on AnNiu(3)", [](DealtTable &t) { return t.table->mainForm().AnNiu[3]; },
         Qt::RightButton, 0, true},
        {"left click on AnNiu(3)", [](DealtTable &t) { return t.table->mainForm().AnNiu[3]; },
         Qt::LeftButton, 0, true},
        {"right click on the table surface", [](DealtTable &t) { return t.table->mainForm().Pic1; },
         Qt::RightButton, 1, false},
        {"left click on the table surface", [](DealtTable &t) { return t.table->mainForm().Pic1; },
         Qt::LeftButton, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DealtTable t;
        ASSERT_TRUE(t.BoardsOpen());
        QTest::mouseClick(c.control(t), c.button, {}, QPoint(5, 5));
        EXPECT_EQ(t.PlaysSent(), c.plays);
        EXPECT_EQ(t.BoardsOpen(), c.boardsStay);
    }
}

TEST(TableMouse, MovingOverAButtonShowsItsHoverFace) {
    DealtTable t;
    MainForm &form = t.table->mainForm();
    PictureBox *button = form.AnNiu[3];
    MouseMoveOver(button);
    const PictureIds ids = InitPictureIds(true);
    EXPECT_EQ(button->pixmap().cacheKey(),
              t.table->context().pictures.Picture(ids.AnNiuPicId[9]).cacheKey());
}

TEST(TableMouse, RestingOnAnOpponentKeepsTheirCardUp) {
    DealtTable t;
    MouseMoveOver(t.table->mainForm().Tou[1]);
    MouseMoveOver(t.table->mainForm().Tou[1], QPoint(3, 3));
    EXPECT_TRUE(t.table->panels().information().isVisible());
    MouseMoveOver(t.table->mainForm().imgDinglan);
    EXPECT_FALSE(t.table->panels().information().isVisible()) << "the top strip hides it";
}

} // namespace
} // namespace drovash
