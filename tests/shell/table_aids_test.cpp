// The player aids on a whole table, driven by real mouse and key events:
// wild cards marked, the card counter, the automatic-play badge.

#include "aids/player_aids.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "rules/card.h"
#include "shell/dealt_table.h"
#include "table/reset.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::DealtTable;

// A card's undecorated picture: the id its picture index selects from the card picture set,
// fetched from the table's picture cache and turned into an image so pixels can be compared.
QImage PlainFace(Table &table, CardCode code) {
    TableContext &context = table.context();
    return context.pictures.Picture(PictureAt(context.ids.CardPicId, CardPictureIndex(code)))
        .toImage();
}

// The same picture run through the wild marks with the rank the card stands for; these tests pass
// 0 for a wild card still in hand.
QImage BadgedFace(Table &table, CardCode code, int standsFor) {
    TableContext &context = table.context();
    const int id = PictureAt(context.ids.CardPicId, CardPictureIndex(code));
    return context.aids.wildMarks.Face(id, context.pictures.Picture(id), code, standsFor).toImage();
}

// First hand position of the local player holding this rank and suit bit, whatever its wild flag,
// or -1 when none matches.
int PositionOf(const TableState &state, int rank, int suit) {
    const PlayerSeat &local = state.Player[0];
    for (int i = 0; i < local.CardCount; ++i) {
        const CardCode code = local.Cards[static_cast<std::size_t>(i)].Code;
        if (Rank(code) == rank && SuitBit(code) == suit)
            return i;
    }
    return -1;
}

// The left opponent (seat 4) plays `cards`; the right one (seat 1) is next.
Frame LeftOpponentPlays(std::initializer_list<CardCode> cards, int kind) {
    // Every other byte stays zero: byte 3 is command 6, byte 6 the seat that played, byte 11 the
    // seat to act next, byte 17 the card count and byte 18 the kind of play.
    Frame frame{};
    frame[3] = 6;
    frame[6] = 4;
    frame[11] = 1;
    frame[17] = static_cast<std::uint8_t>(cards.size());
    frame[18] = static_cast<std::uint8_t>(kind);
    // Card codes follow from byte 20, four bytes each with the lowest first, so a third card fills
    // bytes 28 to 31.
    std::size_t at = 20;
    for (CardCode code : cards)
        for (int b = 0; b < 4; ++b)
            frame[at++] = static_cast<std::uint8_t>(code >> (8 * b));
    return frame;
}

QStringList CounterNumbers(CardCounter &counter) {
    QStringList numbers;
    for (QLabel *label : counter.unseen)
        numbers << label->text();
    return numbers;
}

TEST(TableAids, WildCardsCarryTheirBadgeInTheHandAndInThePlayRows) {
    DealtTable t(QSize(1280, 1024), testing::WildSevensDealFrame());
    TableState &state = t.table->state;
    for (int i = 0; i < state.Player[0].CardCount; ++i) {
        const CardCode code = state.Player[0].Cards[static_cast<std::size_t>(i)].Code;
        const QImage shown = t.Card(i)->pixmap().toImage();
        EXPECT_EQ(shown == PlainFace(*t.table, code), !IsWild(code)) << i;
        if (IsWild(code)) {
            EXPECT_EQ(shown, BadgedFace(*t.table, code, 0)) << i;
        }
    }
    WildMarks &marks = t.table->context().aids.wildMarks;
    EXPECT_TRUE(marks.imgWildRank->isVisible());
    // The wild sevens deal makes the shown wild rank 7.
    EXPECT_EQ(marks.ShownWildRank(), 7);

    // Two natural 8s and the wild 7 of suit 1 lead as a triple of 8s.
    QTest::mouseClick(t.Card(0), Qt::LeftButton); // the fixture raised it
    // PositionOf ignores the wild flag, so this takes the first 7 of suit 1 in hand as the wild
    // card.
    const int wildAt = PositionOf(state, 7, 1);
    const CardCode wild = state.Player[0].Cards[static_cast<std::size_t>(wildAt)].Code;
    PictureBox *wildImage = t.Card(wildAt);
    for (PictureBox *card :
         {t.Card(PositionOf(state, 8, 1)), t.Card(PositionOf(state, 8, 2)), wildImage})
        QTest::mouseClick(card, Qt::LeftButton);
    // A right click then sends the raised three cards as one play.
    QTest::mouseClick(wildImage, Qt::RightButton);
    ASSERT_EQ(t.PlaysSent(), 1);
    EXPECT_EQ(wildImage->pixmap().toImage(), BadgedFace(*t.table, wild, 8));
    EXPECT_NE(wildImage->pixmap().toImage(), BadgedFace(*t.table, wild, 0))
        << "the badge names the 8 the card stood for";

    // The left opponent's wild 7 of suit 4, acting as a 9, joins two natural 9s in a play of kind
    // 5.
    const CardCode leftWild = WithActsAs(MakeCard(7, 4, true, 40), 9);
    t.server.Send(
        LeftOpponentPlays({MakeCard(9, 4, false, 38), MakeCard(9, 8, false, 39), leftWild}, 5));
    // ShownPlay[1] is the left opponent's play row. Its PlayRowCount entry counts the cards shown,
    // and its first entries index cardImage1, so entry 2 is the wild card.
    ASSERT_TRUE(t.TickUntil([&] { return state.ShownPlay[1][PlayRowCount] == 3; }));
    const int image = state.ShownPlay[1][2];
    ASSERT_GE(image, 0);
    ASSERT_LT(image, HandRoom);
    EXPECT_EQ(t.table->mainForm().cardImage1[static_cast<std::size_t>(image)]->pixmap().toImage(),
              BadgedFace(*t.table, leftWild, 9));
    // Image 0 of that row must match the plain 9 of suit 4, with no badge.
    EXPECT_EQ(t.table->mainForm().cardImage1[0]->pixmap().toImage(),
              PlainFace(*t.table, MakeCard(9, 4)));
}

TEST(TableAids, TheCardCounterOpensWithF2OrItsButtonAndCountsTheCardsNotSeen) {
    DealtTable t;
    MainForm &form = t.table->mainForm();
    CardCounter &counter = t.table->context().aids.counter;
    EXPECT_TRUE(counter.btnCounter->isVisible());
    EXPECT_FALSE(counter.IsOpen());

    // F2 on the table window opens the counter; the button and F2 each toggle it, as the steps
    // below check.
    QTest::keyClick(&form, Qt::Key_F2);
    ASSERT_TRUE(counter.IsOpen());
    // The dealt hand holds the 4 to the J of suits 1 and 2; columns run 3, 2, A ... 4.
    EXPECT_EQ(CounterNumbers(counter).join(u' '), u"4 4 4 4 4 2 2 2 2 2 2 2 2"_qs);

    // A single 3 from the left opponent takes the first column, the 3s, from 4 unseen to 3.
    t.server.Send(LeftOpponentPlays({MakeCard(kRankThree, 4, false, 50)}, 1));
    ASSERT_TRUE(t.TickUntil([&] { return t.table->state.ShownPlay[1][PlayRowCount] == 1; }));
    EXPECT_EQ(counter.unseen[0]->text(), u"3"_qs) << "the played 3";

    QTest::mouseClick(counter.btnCounter, Qt::LeftButton);
    EXPECT_FALSE(counter.IsOpen());
    QTest::mouseClick(counter.btnCounter, Qt::LeftButton);
    EXPECT_TRUE(counter.IsOpen());
    QTest::keyClick(&form, Qt::Key_F2);
    EXPECT_FALSE(counter.IsOpen());

    // Reopened before the reset; PrepareNewHand then puts all thirteen columns back to 4 and hides
    // the wild rank mark.
    QTest::keyClick(&form, Qt::Key_F2);
    PrepareNewHand(t.table->context());
    EXPECT_EQ(CounterNumbers(counter).join(u' '), u"4 4 4 4 4 4 4 4 4 4 4 4 4"_qs)
        << "the new hand starts the count again";
    EXPECT_FALSE(t.table->context().aids.wildMarks.imgWildRank->isVisible());
}

TEST(TableAids, AutomaticPlayShowsItsBadgeAndAClickOnItHandsTheTurnsBack) {
    struct Case {
        const char *name;
        bool practiceTable; // started with automatic play, window in view
    };
    // With the boss key, automatic play starts from a hidden badge and is turned on with F1; a
    // practice table starts with it already on.
    for (const Case c : {Case{"the boss key", false}, Case{"a practice table", true}}) {
        SCOPED_TRACE(c.name);
        testing::TableFixture f(u"Quenmere"_qs, c.practiceTable);
        ASSERT_TRUE(f.table->Start(testing::LaunchLineFor(f.server.Port())));
        MainForm &form = f.table->mainForm();
        PictureBox *badge = f.table->context().aids.autoPlayBadge.imgAutoPlay;
        if (!c.practiceTable) {
            EXPECT_TRUE(badge->isHidden());
            QTest::keyClick(&form, Qt::Key_F1);
        }
        TableState &state = f.table->state;
        ASSERT_TRUE(state.AutoPlay);
        EXPECT_FALSE(badge->isHidden());

        // One click on the badge ends automatic play and resets its state: turn time back to 20
        // and no timeouts counted.
        QTest::mouseClick(badge, Qt::LeftButton);
        EXPECT_FALSE(state.AutoPlay);
        EXPECT_FALSE(state.AutoPlayInView);
        EXPECT_FALSE(state.HiddenAway);
        EXPECT_EQ(state.TurnTime, 20);
        EXPECT_EQ(state.TimeoutCount, 0);
        EXPECT_TRUE(badge->isHidden());
    }
}

TEST(TableAids, AidsIniTurnsEachAidOff) {
    testing::TableFixture f;
    // The first table is dropped so aids.ini is in the folder before the next one is made and
    // started.
    f.table.reset();
    QFile ini(f.dir.filePath(QStringLiteral("aids.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Each aid is switched off with a 0 under [aids], lines ending in CRLF.
    ini.write("[aids]\r\nwild_marks=0\r\ncard_counter=0\r\nauto_play_badge=0\r\n");
    ini.close();
    f.table = f.MakeTable();
    ASSERT_TRUE(f.table->Start(testing::LaunchLineFor(f.server.Port())));
    ASSERT_TRUE(f.TickUntil([&] { return f.server.Frames().size() == 1; }));
    f.server.Send(testing::AdmittedFrame());
    f.server.Send(testing::WildSevensDealFrame());
    TableState &state = f.table->state;
    ASSERT_TRUE(f.TickUntil([&] { return state.InHand && state.DealDone; }));

    MainForm &form = f.table->mainForm();
    PlayerAids &aids = f.table->context().aids;
    // Even the wild sevens of this deal show their plain faces.
    for (int i = 0; i < state.Player[0].CardCount; ++i) {
        const CardSlot &slot = state.Player[0].Cards[static_cast<std::size_t>(i)];
        EXPECT_EQ(form.cardImage0[static_cast<std::size_t>(slot.Ctrl)]->pixmap().toImage(),
                  PlainFace(*f.table, slot.Code))
            << i;
    }
    EXPECT_FALSE(aids.wildMarks.imgWildRank->isVisible());
    EXPECT_FALSE(aids.counter.btnCounter->isVisible());
    // F2 no longer opens the counter; F1 still turns automatic play on, but its badge stays
    // hidden.
    QTest::keyClick(&form, Qt::Key_F2);
    EXPECT_FALSE(aids.counter.IsOpen());
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_TRUE(state.AutoPlay);
    EXPECT_TRUE(aids.autoPlayBadge.imgAutoPlay->isHidden());
}

TEST(TableAids, TheAidsScaleWithTheTableOnASmallScreen) {
    // Starts a table on the given screen and returns the counter button, the wild rank mark and
    // the automatic-play badge, in that order.
    const auto placesAt = [](QSize screen) {
        testing::TableFixture f(u"Quenmere"_qs, false, screen);
        f.table->Start(testing::LaunchLineFor(f.server.Port()));
        const PlayerAids &aids = f.table->context().aids;
        return std::array<QRect, 3>{aids.counter.btnCounter->geometry(),
                                    aids.wildMarks.imgWildRank->geometry(),
                                    aids.autoPlayBadge.imgAutoPlay->geometry()};
    };
    const auto large = placesAt(QSize(1280, 1024));
    const auto small = placesAt(QSize(800, 600));
    // Each x, y and width on the small screen must be 0.78125 of the large screen's within a
    // pixel, so an x of 640 becomes 500; heights are not compared.
    for (std::size_t k = 0; k < large.size(); ++k) {
        EXPECT_NEAR(small[k].x(), large[k].x() * 0.78125, 1) << k;
        EXPECT_NEAR(small[k].y(), large[k].y() * 0.78125, 1) << k;
        EXPECT_NEAR(small[k].width(), large[k].width() * 0.78125, 1) << k;
    }
}

} // namespace
} // namespace drovash
