// A selection the rules read two ways, played with the mouse on a dealt
// table: the chooser offers the player's own cards in the table's skin, stands
// clear of the play buttons, and a click on a reading plays it.

#include "display/main_form.h"
#include "display/picture_box.h"
#include "rules/card.h"
#include "shell/dealt_table.h"
#include "shell/reading_chooser.h"
#include "shell/table_dialogs.h"
#include "support/mouse.h"
#include "table/hand_view.h"

#include <QTest>

#include <set>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::DealtTable;

PictureBox *CardImage(DealtTable &t, int rank, int suit, bool wild) {
    const PlayerSeat &local = t.table->state.Player[0];
    for (int i = 0; i < local.CardCount; ++i) {
        const HandItem &item = local.Cards[static_cast<std::size_t>(i)];
        if (Rank(item.Code) == rank && SuitBit(item.Code) == suit && IsWild(item.Code) == wild)
            return t.table->mainForm().cardImage0[static_cast<std::size_t>(item.Ctrl)];
    }
    return nullptr;
}

TEST(ReadingChooser, OffersThePlayersOwnCardsClearOfThePlayButtonsAndPlaysTheOneClicked) {
    for (const QSize screen : {QSize(1280, 1024), QSize(800, 600)}) {
        SCOPED_TRACE(screen.width());
        DealtTable t(screen, testing::WildSevensDealFrame());
        MainForm &form = t.table->mainForm();
        t.table->panels().score().hide();
        t.table->panels().hero().hide();
        QTest::mouseClick(form.Operation[5], Qt::LeftButton); // nothing raised
        // A 4 of diamonds, a 5 of clubs and a wild 7: a straight from the 3 or from the 4.
        for (PictureBox *card :
             {CardImage(t, 4, 1, false), CardImage(t, 5, 2, false), CardImage(t, 7, 1, true)}) {
            ASSERT_NE(card, nullptr);
            QTest::mouseClick(card, Qt::LeftButton);
        }
        QTest::mouseClick(form.Operation[0], Qt::LeftButton);
        ReadingChooser *chooser = t.table->dialogs().Chooser();
        ASSERT_NE(chooser, nullptr);
        ASSERT_TRUE(chooser->isVisible());
        ASSERT_NE(chooser->Row(1), nullptr);
        EXPECT_EQ(chooser->Row(2), nullptr);

        // The faces are the table's own faces of these three cards.
        std::set<qint64> faces;
        for (const std::uint32_t code : {MakeCard(4, 1), MakeCard(5, 2), MakeCard(7, 1, true)})
            for (int standsFor : {0, 3, 4, 5, 6, 7})
                faces.insert(CardFacePicture(t.table->context(), code, standsFor).cacheKey());
        for (int r = 0; r < 2; ++r) {
            const auto cards = chooser->Row(r)->findChildren<PictureBox *>();
            ASSERT_EQ(cards.size(), 3);
            for (const PictureBox *card : cards)
                EXPECT_TRUE(faces.count(card->pixmap().cacheKey())) << "row " << r;
        }

        // In the skin: clear corners; clear of the buttons, inside the table window.
        const QRect place = chooser->geometry();
        EXPECT_NE(testing::WindowAt(place.topLeft(), form.window()), chooser);
        EXPECT_EQ(testing::WindowAt(place.center(), form.window()), chooser);
        EXPECT_EQ(chooser->parentWidget(), form.window()) << "drawn on the table window";
        EXPECT_TRUE(form.window()->rect().contains(place));
        for (int j = 0; j < 3; ++j) {
            const QWidget *button = form.Operation[static_cast<std::size_t>(j)];
            EXPECT_FALSE(
                place.intersects(QRect(button->mapTo(form.window(), QPoint()), button->size())))
                << "play button " << j;
        }

        QWidget *second = chooser->Row(1);
        QTest::mouseClick(form.window()->windowHandle(), Qt::LeftButton, {},
                          second->mapTo(form.window(), second->rect().center()));
        EXPECT_FALSE(chooser->isVisible());
        EXPECT_EQ(t.PlaysSent(), 1);
    }
}

// The chooser stands on the table over a clear sheet: a click beside it (on a
// play button) or Esc closes it, nothing is played, and the click does not
// reach the table.
TEST(ReadingChooser, EscOrAClickBesideItClosesItAndNothingIsPlayed) {
    for (const bool byEsc : {true, false}) {
        SCOPED_TRACE(byEsc ? "Esc" : "a click beside it");
        DealtTable t(QSize(1280, 1024), testing::WildSevensDealFrame());
        MainForm &form = t.table->mainForm();
        t.table->panels().score().hide();
        t.table->panels().hero().hide();
        QTest::mouseClick(form.Operation[5], Qt::LeftButton);
        for (PictureBox *card :
             {CardImage(t, 4, 1, false), CardImage(t, 5, 2, false), CardImage(t, 7, 1, true)})
            QTest::mouseClick(card, Qt::LeftButton);
        testing::ClickAt(form.Operation[0]);
        ReadingChooser *chooser = t.table->dialogs().Chooser();
        ASSERT_TRUE(chooser && chooser->isVisible());
        if (byEsc)
            QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
        else
            testing::ClickAt(form.Operation[0]); // the play button, beside the chooser
        EXPECT_FALSE(chooser->isVisible());
        EXPECT_EQ(t.PlaysSent(), 0);
        EXPECT_FALSE(t.table->dialogs().Chooser()->isVisible()) << "not offered again";
    }
}

} // namespace
} // namespace drovash
