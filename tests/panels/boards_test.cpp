/*
 * Tests the Score board, the Hero board and the ChuPai notice with a shared picture cache. It
 * checks their sizes, captions and child geometry, and that their close images or label hide them.
 * For Score it also checks how its lists are set, read back and cleared and how a name is
 * coloured. A left press drags Score freely at top level and keeps it inside its parent when it
 * sits on a table widget; Hero does not move.
 */
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "panels/chu_pai.h"
#include "panels/hero.h"
#include "panels/score.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace drovash {
namespace {

TEST(Score, IsTheSizeOfItsSkinWithEveryListInItsPlace) {
    PictureCache pictures;
    Score score(pictures);
    EXPECT_EQ(score.size(), QSize(500, 450));
    EXPECT_EQ(score.windowTitle(), QStringLiteral("战绩板"));
    // Expected geometry of the seven State lists, indexed 0 to 6.
    const std::pair<int, QRect> lists[] = {{0, {8, 72, 153, 254}},   {1, {176, 72, 153, 254}},
                                           {2, {344, 72, 145, 254}}, {3, {8, 424, 145, 14}},
                                           {4, {8, 336, 153, 98}},   {5, {176, 336, 153, 98}},
                                           {6, {344, 336, 145, 98}}};
    for (const auto &[index, place] : lists)
        EXPECT_EQ(score.State[static_cast<std::size_t>(index)]->geometry(), place) << index;
    EXPECT_EQ(score.Tou[1]->geometry(), QRect(168, 16, 45, 41));
    EXPECT_EQ(score.ID[2]->pos(), QPoint(384, 24));
    EXPECT_EQ(score.Image1[1]->geometry(), QRect(472, 0, 25, 25));
    score.show();
    // List 3 stays hidden after show, although its geometry is set like the others.
    EXPECT_FALSE(score.State[3]->isVisible()) << "list 3 is never shown";
}

TEST(Score, EitherCloseImageHidesTheBoard) {
    PictureCache pictures;
    Score score(pictures);
    // Each close image is tried on a freshly shown board, so one image's click cannot hide a
    // failure of another.
    for (PictureBox *close : score.Image1) {
        score.show();
        QTest::mouseClick(close, Qt::LeftButton);
        EXPECT_FALSE(score.isVisible()) << close->objectName().toStdString();
    }
}

TEST(Score, ClearingEmptiesTheResultListsButNotListThree) {
    PictureCache pictures;
    Score score(pictures);
    ScoreLists lists;
    // Each list gets one distinct line, so a list that is wrongly cleared or left unchanged shows
    // in the comparison.
    for (std::size_t i = 0; i < lists.size(); ++i)
        lists[i] << QStringLiteral("line %1").arg(i);
    score.SetLists(lists);
    EXPECT_EQ(score.Lists(), lists);
    score.ClearResultLists();
    ScoreLists expected;
    // Only list 3 keeps its line; lists 0–2 and 4–6 are emptied.
    expected[3] = lists[3];
    EXPECT_EQ(score.Lists(), expected);
}

TEST(Score, ANameShowsAsPlainTextInTheResultsColour) {
    PictureCache pictures;
    Score score(pictures);
    // Markup is shown as text, not rendered. The last argument picks the colour: false gives red
    // and true gives green.
    score.SetName(1, QStringLiteral("<b>bold</b>"), false);
    EXPECT_EQ(score.ID[1]->textFormat(), Qt::PlainText);
    EXPECT_EQ(score.ID[1]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    score.SetName(1, QStringLiteral("x"), true);
    EXPECT_EQ(score.ID[1]->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    // Nothing is checked afterwards; the call only has to return.
    score.SetName(3, QStringLiteral("nobody"), true); // no fourth place: nothing happens
}

// Builds a mouse event at a widget-local point, with its global position. A move reports NoButton
// and a press or release reports LeftButton, while buttons gives the held state. sendEvent
// delivers it directly to the widget.
void SendMouse(QWidget &widget, QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
    const QPointF global = widget.mapToGlobal(QPointF(local));
    QMouseEvent event(type, QPointF(local), global,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

TEST(Score, ALeftPressOnTheBoardDragsIt) {
    PictureCache pictures;
    Score score(pictures);
    score.move(100, 100);
    score.show();
    SendMouse(score, QEvent::MouseButtonPress, {250, 5}, Qt::LeftButton);
    SendMouse(score, QEvent::MouseMove, {280, 45}, Qt::LeftButton);
    // Worked drag: pressed at (250, 5) and moved to (280, 45), the board shifts by (30, 40), from
    // (100, 100) to (130, 140).
    EXPECT_EQ(score.pos(), QPoint(130, 140));
    SendMouse(score, QEvent::MouseButtonRelease, {280, 45}, Qt::NoButton);
    SendMouse(score, QEvent::MouseMove, {300, 100}, Qt::NoButton);
    // Once released, a further move leaves the position unchanged.
    EXPECT_EQ(score.pos(), QPoint(130, 140)) << "the board stays once released";
}

TEST(Score, OnTheTableWindowTheBoardIsDraggedOnlyInsideIt) {
    PictureCache pictures;
    QWidget table;
    table.setFixedSize(800, 600);
    Score score(pictures, &table);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    score.move(100, 100);
    score.show();
    QWindow *window = table.windowHandle();
    // Pressed and moved through the table window, as the pointer does.
    const QPoint grip = score.mapTo(&table, QPoint(250, 5));
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    QTest::mouseMove(window, grip + QPoint(30, 40));
    EXPECT_EQ(score.pos(), QPoint(130, 140));
    QTest::mouseMove(window, grip + QPoint(900, 900));
    // A move 900 pixels further would put the board outside the 800 x 600 table, so it is clamped
    // until its bottom-right corner meets the table's.
    EXPECT_EQ(score.pos(), QPoint(800 - score.width(), 600 - score.height()))
        << "kept inside the table";
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip + QPoint(900, 900));
}

// Same press, move and release as the Score drag test.
TEST(Hero, ALeftPressOnTheBoardLeavesItWhereItIs) {
    PictureCache pictures;
    Hero hero(pictures);
    hero.move(100, 100);
    hero.show();
    SendMouse(hero, QEvent::MouseButtonPress, {250, 5}, Qt::LeftButton);
    SendMouse(hero, QEvent::MouseMove, {280, 45}, Qt::LeftButton);
    SendMouse(hero, QEvent::MouseButtonRelease, {280, 45}, Qt::NoButton);
    EXPECT_EQ(hero.pos(), QPoint(100, 100)) << "only the score board is dragged";
}

TEST(ChuPai, ItsCloseLabelHidesTheNotice) {
    PictureCache pictures;
    ChuPai notice(pictures);
    EXPECT_EQ(notice.size(), QSize(180, 64));
    EXPECT_EQ(notice.windowTitle(), QStringLiteral("出牌非法"));
    EXPECT_EQ(notice.Label1->geometry(), QRect(136, 0, 41, 17));
    notice.show();
    // The notice is hidden by clicking Label1, which sits at the notice's top-right corner.
    QTest::mouseClick(notice.Label1, Qt::LeftButton);
    EXPECT_FALSE(notice.isVisible());
}

} // namespace
} // namespace drovash
