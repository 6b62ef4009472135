// A hand as a player meets it, through the real path: frames from a server
// on loopback, the pump ticked by hand and the player's clicks and keys
// delivered at the table's window.

#include "actions/selection.h"
#include "aids/auto_play_badge.h"
#include "aids/player_aids.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "panels/chu_pai.h"
#include "panels/side_panels.h"
#include "rules/card.h"
#include "shell/seated_table.h"
#include "support/mouse.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::Card;
using testing::ClickAt;
using testing::LeftSeat;
using testing::OwnSeat;
using testing::RightSeat;
using testing::SeatedTable;

// Play-kind values; a sent play carries its kind in byte 18.
constexpr std::uint8_t Pair = 2;
constexpr std::uint8_t Single = 1;

// After the settlement the clock returns to the player's own spot, although the last turn left it
// at the left player's. It keeps counting there after both opponents are ready.
TEST(TableTurn, TheStartCountdownStaysAtTheLocalClockUntilTheNextHand) {
    SeatedTable t;
    t.Deal();
    // The last turn before the end was the left player's: the clock stood there.
    t.Dispatch(testing::PlayFrame(RightSeat, LeftSeat, Single, {{5, 4}}),
               [&] { return t.form().Time_Img->x() < 100; });
    t.Dispatch(testing::SettlementFrame(), [&] { return !t.table->state.InHand; });
    MainForm &form = t.form();
    const QPoint localClock(800, 550);
    EXPECT_EQ(form.Time_Img->pos(), localClock);
    EXPECT_TRUE(form.Time_Img->isVisible());
    EXPECT_GE(form.Number->text().toInt(), 14) << "the countdown to the next hand";

    // Both opponents ready a few seconds later: the table is made ready for
    // the next hand, and the player still sees the countdown of their own.
    t.Ticks(60);
    // Each ready frame shows one opponent's OK, and the second one prepares the hand.
    t.Dispatch(ReadyFrame("bob"), [&] { return form.OK[1]->isVisible(); });
    t.Dispatch(ReadyFrame("carol"), [&] { return t.table->state.HandPrepared; });
    EXPECT_TRUE(form.Time_Img->isVisible());
    EXPECT_TRUE(form.Number->isVisible());
    EXPECT_EQ(form.Time_Img->pos(), localClock);
    // The label follows the state's countdown, which drops below its starting 14 or more during
    // the 60 ticks.
    EXPECT_EQ(form.Number->text().toInt(), t.table->state.Countdown);
    EXPECT_LT(t.table->state.Countdown, 15);
}

// Against a pair of 8s: a wild J, a lone 9 and 10, and a natural pair of Ks.
Frame WildJackDeal() {
    // The eleven cards of ranks 4 to 7 are too low to beat 8s. That leaves the two 13s, or the 9
    // or 10 joined with the flagged 11, to answer the pair.
    return testing::DealOf({{4, 1},
                            {4, 2},
                            {4, 4},
                            {5, 1},
                            {5, 2},
                            {5, 4},
                            {6, 1},
                            {6, 2},
                            {6, 4},
                            {7, 1},
                            {7, 2},
                            {9, 1},
                            {10, 1},
                            {13, 1},
                            {13, 2},
                            {11, 1, true}});
}

// The hint raises the two 13s. The play button then sends them as one play and closes the play
// panel.
TEST(TableTurn, TheHintRaisesOnlyPlaysThePlayButtonSends) {
    SeatedTable t;
    t.Deal(WildJackDeal());
    t.Dispatch(testing::PlayFrame(LeftSeat, OwnSeat, Pair, {{8, 1}, {8, 2}}),
               [&] { return t.table->state.MyPlayTurn; });
    MainForm &form = t.form();
    ClickAt(form.Operation[1]);
    std::vector<int> raisedRanks;
    // Collects the rank of every raised card, in hand order.
    for (int i = 0; i < t.table->state.Player[0].CardCount; ++i)
        if (t.Raised(i))
            raisedRanks.push_back(
                Rank(t.table->state.Player[0].Cards[static_cast<std::size_t>(i)].Code));
    EXPECT_EQ(raisedRanks, (std::vector<int>{13, 13})) << "9 and the wild J are no pair";

    ClickAt(form.Operation[0]);
    ASSERT_TRUE(t.TickUntil([&] { return !t.PlaysSent().empty(); }));
    const Frame play = t.PlaysSent().front();
    EXPECT_EQ(play[15], 2) << "a play, not a pass";
    EXPECT_EQ(play[17], 2);
    EXPECT_EQ(play[18], Pair);
    EXPECT_FALSE(t.table->panels().chuPai().isVisible());
}

// With only a single 9, 10 and 12 beside the wild J, the hint finds no play it may send. Clicking
// it sends a pass and hides the play button.
TEST(TableTurn, WithNoPlayableHintTheHintPassesAsWhenThereIsNone) {
    SeatedTable t;
    // The pairs the search finds above the table's 8s all take the wild J.
    t.Deal(testing::DealOf({{4, 1},
                            {4, 2},
                            {4, 4},
                            {5, 1},
                            {5, 2},
                            {5, 4},
                            {6, 1},
                            {6, 2},
                            {6, 4},
                            {7, 1},
                            {7, 2},
                            {7, 4},
                            {9, 1},
                            {10, 1},
                            {12, 1},
                            {11, 1, true}}));
    t.Dispatch(testing::PlayFrame(LeftSeat, OwnSeat, Pair, {{8, 1}, {8, 2}}),
               [&] { return t.table->state.MyPlayTurn; });
    ClickAt(t.form().Operation[1]);
    ASSERT_TRUE(t.TickUntil([&] { return !t.PlaysSent().empty(); }));
    EXPECT_EQ(t.PlaysSent().front()[15], 1) << "a pass";
    EXPECT_FALSE(t.form().Operation[0]->isVisible());
}

// Each case hands the turns to automatic play, lets the right player's play name the left player,
// then takes the turns back. The clock shown must start from the table's 60 seconds both for the
// opponent's turn and for the player's own.
TEST(TableTurn, EveryClockRunsTheTablesTimeAroundAutomaticPlay) {
    struct Case {
        const char *name;
        bool practiceAutoPlay; // the table starts playing by itself
        // Takes the turns over and, after an opponent's turn, gives them back.
        std::function<void(SeatedTable &)> takeOver, handBack;
    };
    const std::vector<Case> cases = {
        {"the boss key, then the window restored", false,
         [](SeatedTable &t) { QTest::keyClick(t.form().windowHandle(), Qt::Key_F1); },
         [](SeatedTable &t) { t.form().showNormal(); }},
        {"a practice table's automatic play, then its badge clicked", true, [](SeatedTable &) {},
         [](SeatedTable &t) { ClickAt(t.table->context().aids.autoPlayBadge.imgAutoPlay); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // With sixty seconds a turn, a count of 59 or more shows a clock that was just started
        // with the table's time.
        SeatedTable t({.turnSeconds = 60, .autoPlay = c.practiceAutoPlay});
        t.Deal();
        c.takeOver(t);
        ASSERT_TRUE(t.table->state.AutoPlay);
        t.Dispatch(testing::PlayFrame(RightSeat, LeftSeat, Single, {{5, 4}}),
                   [&] { return t.form().Number->isVisible(); });
        EXPECT_GE(t.form().Number->text().toInt(), 59) << "the left player's clock";

        c.handBack(t);
        // The result of TickUntil is not asserted; the next line checks that automatic play really
        // ended.
        t.TickUntil([&] { return !t.table->state.AutoPlay; });
        ASSERT_FALSE(t.table->state.AutoPlay);
        t.Dispatch(testing::PlayFrame(LeftSeat, OwnSeat, Single, {{6, 4}}),
                   [&] { return t.table->state.MyPlayTurn; });
        EXPECT_GE(t.form().Number->text().toInt(), 59) << "our own turn after taking it back";
    }
}

// Opens four windows before the player's turn. When the turn comes the score board closes. The
// other three stay open, clear of the play buttons, the clock and every hand card, and inside the
// table window.
TEST(TableTurn, OpenWindowsLeaveTheTurnInView) {
    SeatedTable t({.tableChat = true, .tableSound = true});
    t.Deal();
    MainForm &form = t.form();
    ClickAt(form.AnNiu[5]); // the score board
    ClickAt(form.AnNiu[6]); // the history board
    ClickAt(form.AnNiu[3]); // the sound settings
    ClickAt(form.imgword1); // the quick phrases
    const auto window = [&](const char *name) { return form.findChild<QWidget *>(name); };
    for (const char *name : {"Score", "Hero", "VosSet", "huifu"})
        ASSERT_TRUE(window(name) && window(name)->isVisible()) << name;

    t.Dispatch(testing::PlayFrame(LeftSeat, OwnSeat, Single, {{6, 4}}),
               [&] { return t.table->state.MyPlayTurn; });
    std::vector<QRect> turn;
    // A widget's rectangle in global coordinates.
    const auto onScreen = [](const QWidget *w) {
        return QRect(w->mapToGlobal(QPoint()), w->size());
    };
    for (int j = 0; j < 3; ++j)
        turn.push_back(onScreen(form.Operation[static_cast<std::size_t>(j)]));
    turn.push_back(onScreen(form.Time_Img));
    for (int i = 0; i < t.table->state.Player[0].CardCount; ++i)
        turn.push_back(onScreen(t.HandCard(i)));
    EXPECT_FALSE(window("Score")->isVisible()) << "the last hand's scores are a passing view";
    const QRect table = onScreen(&form);
    for (const char *name : {"Hero", "VosSet", "huifu"}) {
        SCOPED_TRACE(name);
        const QWidget *w = window(name);
        EXPECT_TRUE(w->isVisible());
        for (const QRect &place : turn)
            EXPECT_FALSE(w->geometry().intersects(place));
        EXPECT_TRUE(table.contains(w->geometry()));
    }
}

// Covers both hand sizes at both screen sizes. The two quick-phrase buttons must each open their
// own list, no hand card may cover them, and the last card must take a click near its lower right
// corner.
TEST(TableTurn, TheQuickPhraseLinksAnswerAtEveryHandSize) {
    struct Case {
        const char *name;
        QSize screen;
        bool landlord; // twenty cards
    };
    for (const Case &c : {Case{"16 cards, 1280x1024", {1280, 1024}, false},
                          Case{"20 cards, 1280x1024", {1280, 1024}, true},
                          Case{"16 cards, 800x600", {800, 600}, false},
                          Case{"20 cards, 800x600", {800, 600}, true}}) {
        SCOPED_TRACE(c.name);
        SeatedTable t({.screen = c.screen, .tableChat = true});
        t.Deal();
        // The landlord frame names our seat and gives four more cards, bringing the hand from 16
        // to 20.
        if (c.landlord) {
            Frame landlord{};
            landlord[3] = 4;
            landlord[6] = OwnSeat;
            landlord[11] = 10;
            landlord[15] = 1;
            // Four rank-12, suit-4 codes at bytes 16, 20, 24 and 28, built with 40 to 43.
            for (std::uint32_t k = 0; k < 4; ++k)
                testing::PutCode(landlord, 16 + 4 * k, testing::CodeOf({12, 4}, 40 + k));
            t.Dispatch(landlord, [&] { return t.table->state.Player[0].CardCount == 20; });
        }
        MainForm &form = t.form();
        QWidget *huifu = nullptr;
        // list(n) looks up the quick-phrase window again and is true when both it and its List n
        // are visible.
        const auto list = [&](int n) {
            huifu = form.findChild<QWidget *>("huifu");
            return huifu && huifu->isVisible() &&
                   huifu->findChild<QListWidget *>(QStringLiteral("List%1").arg(n))->isVisible();
        };
        ClickAt(form.imgword1);
        EXPECT_TRUE(list(1));
        ClickAt(form.imgword2);
        EXPECT_TRUE(list(2));
        for (int i = 0; i < t.table->state.Player[0].CardCount; ++i)
            EXPECT_FALSE(t.HandCard(i)->geometry().intersects(form.imgword1->geometry()) ||
                         t.HandCard(i)->geometry().intersects(form.imgword2->geometry()))
                << "card " << i;
        // The rightmost card still answers a click on all of it.
        const int last = t.table->state.Player[0].CardCount - 1;
        PictureBox *card = t.HandCard(last);
        // Three pixels in from the lower right corner, at the far edge of the rightmost card.
        ClickAt(card, Qt::LeftButton, QPoint(card->width() - 3, card->height() - 3));
        EXPECT_TRUE(t.Raised(last));
    }
}

// Two one-point drags act as clicks and raise cards 2 and 3 first. After the sweep, cards 1 and 4
// are up and 2 and 3 are down, which is the pattern checked for cards 0 to 5.
TEST(TableTurn, SweepingAcrossTheHandTogglesEachCardCrossed) {
    SeatedTable t;
    t.Deal();
    MainForm &form = t.form();
    // Cards 2 and 3 start raised; a sweep from card 1 to card 4 flips 1 to 4.
    testing::DragAcross(&form, {t.OnCard(2)});
    testing::DragAcross(&form, {t.OnCard(3)});
    ASSERT_TRUE(t.Raised(2) && t.Raised(3));
    testing::DragAcross(&form, {t.OnCard(1), t.OnCard(2), t.OnCard(3), t.OnCard(4)});
    std::vector<bool> raised;
    for (int i = 0; i < 6; ++i)
        raised.push_back(t.Raised(i));
    EXPECT_EQ(raised, (std::vector<bool>{false, true, false, false, true, false}));

    // A plain click, even one the hand shakes a little, flips its card alone.
    testing::DragAcross(&form, {t.OnCard(5), t.OnCard(5) + QPoint(2, 0)});
    // The two-pixel move still counts as a click on card 5, and card 4 keeps the state the sweep
    // gave it.
    EXPECT_TRUE(t.Raised(5));
    EXPECT_TRUE(t.Raised(4));
}

// With no browser, opening the rules is still attempted once. One of the first two system lists
// then holds a line with the word for browser.
TEST(TableTurn, RulesWithNoBrowserSaySoInTheSystemLine) {
    SeatedTable t;
    t.browserInstalled = false;
    ClickAt(t.form().AnNiu[7]);
    ASSERT_EQ(t.opened.size(), 1U);
    const QListWidget *lines[] = {t.form().Sysmsg[0], t.form().Sysmsg[1]};
    bool said = false;
    for (const QListWidget *list : lines)
        for (int i = 0; i < list->count(); ++i)
            said = said || list->item(i)->text().contains(u"浏览器"_qs);
    EXPECT_TRUE(said);
}

} // namespace
} // namespace drovash
