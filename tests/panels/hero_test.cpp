/*
 * Tests the Hero board's four linked lists, the hand-number list Num and the three Grade lists. A
 * fixture adds numbered hands with three grade entries each and records every hand that ReplayHand
 * is asked for. The tests check the layout, that selecting or scrolling in one list carries to all
 * four, that loading scrolls to the newest hand while a later showing keeps the position, that a
 * double click replays that row's hand, and that each close image hides the board.
 */
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "panels/hero.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace drovash {
namespace {

struct HeroFixture {
    PictureCache pictures;
    Hero hero{pictures};
    std::vector<int> replayed;

    // Hands are added as 1..hands, so row r holds hand r + 1. Replayed hands are pushed in call
    // order.
    explicit HeroFixture(int hands = 5) {
        hero.ReplayHand = [this](int hand) { replayed.push_back(hand); };
        for (int h = 1; h <= hands; ++h)
            hero.AddHand(QString::number(h),
                         {QStringLiteral("a%1").arg(h), QStringLiteral("b%1").arg(h),
                          QStringLiteral("c%1").arg(h)});
        hero.show();
    }

    // Num first, then the three Grade lists, in the order the tests walk them.
    std::array<QListWidget *, 4> Lists() {
        return {hero.Num, hero.Grade[0], hero.Grade[1], hero.Grade[2]};
    }

    // Centre of a row's rectangle in the list's viewport coordinates, which is where clicks must
    // land.
    static QPoint RowCentre(QListWidget *list, int row) {
        return list->visualItemRect(list->item(row)).center();
    }
};

TEST(Hero, HasItsListsAndCaptionInPlace) {
    HeroFixture f(0);
    EXPECT_EQ(f.hero.size(), QSize(550, 400));
    EXPECT_EQ(f.hero.Label1->text(), QStringLiteral("局 数"));
    EXPECT_EQ(f.hero.Num->geometry(), QRect(8, 80, 129, 310));
    EXPECT_EQ(f.hero.Grade[2]->geometry(), QRect(416, 80, 129, 310));
    EXPECT_EQ(f.hero.Tou[1]->geometry(), QRect(280, 24, 41, 41));
    EXPECT_EQ(f.hero.ID[0]->pos(), QPoint(184, 32));
}

TEST(Hero, ClickingALineOfOneListSelectsThatLineInAllFour) {
    HeroFixture f;
    QTest::mouseClick(f.hero.Grade[1]->viewport(), Qt::LeftButton, {},
                      HeroFixture::RowCentre(f.hero.Grade[1], 2));
    for (QListWidget *list : f.Lists())
        EXPECT_EQ(list->currentRow(), 2) << list->objectName().toStdString();
    QTest::mouseClick(f.hero.Num->viewport(), Qt::LeftButton, {},
                      HeroFixture::RowCentre(f.hero.Num, 0));
    for (QListWidget *list : f.Lists())
        EXPECT_EQ(list->currentRow(), 0) << list->objectName().toStdString();
}

TEST(Hero, ScrollingOneListScrollsTheOthers) {
    HeroFixture f(60);
    // Setting one scroll bar directly must carry the value to all four lists.
    f.hero.Grade[0]->verticalScrollBar()->setValue(7);
    for (QListWidget *list : f.Lists())
        EXPECT_EQ(list->verticalScrollBar()->value(), 7) << list->objectName().toStdString();
}

// Loading the board scrolls the newest hand into sight; later openings keep
// the rows where the player left them.
TEST(Hero, LoadingTheBoardBringsTheNewestHandIntoSight) {
    HeroFixture f(60);
    // Sixty hands overflow the lists; after show they sit at the bottom, so the value equals the
    // maximum and is above zero.
    const int top = f.hero.Num->verticalScrollBar()->value();
    EXPECT_GT(top, 0);
    EXPECT_EQ(f.hero.Num->verticalScrollBar()->maximum(), top);
    EXPECT_EQ(f.hero.Grade[2]->verticalScrollBar()->value(), top);
    f.hero.hide();
    // The value is changed while the board is hidden; showing it again must not jump back to the
    // newest hand.
    f.hero.Num->verticalScrollBar()->setValue(3);
    f.hero.show();
    for (QListWidget *list : f.Lists())
        EXPECT_EQ(list->verticalScrollBar()->value(), 3) << list->objectName().toStdString();
}

// A user's double click: a click, then the second press that makes it double.
void DoubleClick(QListWidget *list, int row) {
    const QPoint at = HeroFixture::RowCentre(list, row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

TEST(Hero, DoubleClickingALineReplaysThatHand) {
    HeroFixture f;
    DoubleClick(f.hero.Num, 2);
    DoubleClick(f.hero.Grade[0], 4);
    // Row 2 holds hand 3 and row 4 holds hand 5, from the fixture's one-based numbering.
    EXPECT_EQ(f.replayed, (std::vector<int>{3, 5}));
}

TEST(Hero, EveryCloseImageHidesTheBoard) {
    HeroFixture f(0);
    for (PictureBox *close : f.hero.Image1) {
        f.hero.show();
        QTest::mouseClick(close, Qt::LeftButton);
        EXPECT_FALSE(f.hero.isVisible());
    }
}

} // namespace
} // namespace drovash
