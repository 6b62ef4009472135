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
#include "shell/dealt_table.h"
#include "support/mouse.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::DealtTable;
using testing::MouseMoveOver;

TEST(TableMouse, APressIsHandledByTheControlUnderThePointerAlone) {
    // Each row presses one control and checks two things: how many play frames go out, and whether
    // the side boards survive the press.
    struct Case {
        const char *name;
        std::function<QWidget *(DealtTable &)> control;
        Qt::MouseButton button;
        int plays;       // play frames the press sends
        bool boardsStay; // the side boards stay open
    };
    // Of these rows, a right click on a hand card and a right click on the bare table surface each
    // send a play, while both surface clicks close the boards. The other controls keep their
    // presses to themselves.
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
        // The press lands at (5, 5) in the control's own coordinates, which falls inside even the
        // smallest control.
        QTest::mouseClick(c.control(t), c.button, {}, QPoint(5, 5));
        EXPECT_EQ(t.PlaysSent(), c.plays);
        EXPECT_EQ(t.BoardsOpen(), c.boardsStay);
    }
}

TEST(TableMouse, MovingOverAButtonShowsItsHoverFace) {
    DealtTable t;
    MainForm &form = t.table->mainForm();
    // The fourth button; InitPictureIds(true) gives its hover face as index 9 of AnNiuPicId.
    PictureBox *button = form.AnNiu[3];
    MouseMoveOver(button);
    const PictureIds ids = InitPictureIds(true);
    // Comparing cache keys checks that the button shows the very pixmap held in the picture cache.
    EXPECT_EQ(button->pixmap().cacheKey(),
              t.table->context().pictures.Picture(ids.AnNiuPicId[9]).cacheKey());
}

TEST(TableMouse, RestingOnAnOpponentKeepsTheirCardUp) {
    DealtTable t;
    MouseMoveOver(t.table->mainForm().Tou[1]);
    // The second move stays inside the same head picture, which counts as resting on it, so the
    // information panel stays shown.
    MouseMoveOver(t.table->mainForm().Tou[1], QPoint(3, 3));
    EXPECT_TRUE(t.table->panels().information().isVisible());
    // Moving onto the top strip hides the information panel.
    MouseMoveOver(t.table->mainForm().imgDinglan);
    EXPECT_FALSE(t.table->panels().information().isVisible()) << "the top strip hides it";
}

} // namespace
} // namespace drovash
