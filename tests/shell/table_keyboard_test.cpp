// A hand played from the keyboard through the real path: frames from a
// server on loopback, the pump ticked by hand, and keys delivered by Qt to
// the table's window.

#include "actions/keyboard_help.h"
#include "actions/keyboard_play.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "rules/card.h"
#include "shell/dealt_table.h"
#include "shell/exit_dialog.h"
#include "shell/reading_chooser.h"
#include "shell/seated_table.h"
#include "shell/table_dialogs.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::LeftSeat;
using testing::OwnSeat;
using testing::SeatedTable;

// Passed to PlayFrame as the kind of the single 5 that the left seat leads in the hint test.
constexpr std::uint8_t Single = 1;

// Our lead on a seated table with the 4..J of suits 1 and 2 dealt.
struct KeyTable : SeatedTable {
    // Deals, then builds a frame byte by byte with this seat in byte 11. It is dispatched until
    // MyPlayTurn holds, so each test starts with our turn to lead.
    KeyTable() {
        Deal();
        Frame lead{};
        lead[3] = 6;
        lead[11] = OwnSeat;
        lead[15] = 1;
        Dispatch(lead, [&] { return table->state.MyPlayTurn; });
        // Key clicks go to the form, so it is made the active window before any test sends keys.
        form().activateWindow();
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Sends the key to the form itself and not to a child, as a player's key would arrive at
        // the table window.
        QTest::keyClick(&form(), key, modifiers);
    }

    int Focus() { return table->keyboard().Focus(); }
    // True only when the mark is both shown and parented to that hand card. Because the mark is a
    // child of the card, it moves with the card when the card is raised or lowered.
    bool MarkOn(int position) {
        const QWidget *mark = table->keyboard().FocusMark();
        return mark->isVisible() && mark->parentWidget() == HandCard(position);
    }
    // Counts only up to CardCount, so after a play the cards already played are not counted.
    int RaisedCount() {
        int raised = 0;
        for (int i = 0; i < table->state.Player[0].CardCount; ++i)
            raised += Raised(i) ? 1 : 0;
        return raised;
    }
    int Sounds(const char *file) {
        // Each played sound adds one entry for its file name, so the result is how many times that
        // sound played.
        return static_cast<int>(roles.sounds.count(QString::fromLatin1(file)));
    }
    std::vector<Frame> Sent() {
        // Two ticks of the pump let the frames the keys produced reach the server before they are
        // read back.
        Ticks(2);
        return PlaysSent();
    }
};

TEST(TableKeyboard, TheMarkMovesOverTheHandAndRaisesAsAClickDoes) {
    KeyTable t;
    EXPECT_FALSE(t.table->keyboard().FocusMark()->isVisible()) << "no mark before a key";
    t.Key(Qt::Key_Right);
    EXPECT_TRUE(t.MarkOn(0));
    t.Key(Qt::Key_Right);
    EXPECT_TRUE(t.MarkOn(1));
    t.Key(Qt::Key_End);
    // The fixture deals 4 to J in two suits, which is 8 ranks times 2, so 16 cards. End therefore
    // puts the mark on position 15.
    EXPECT_TRUE(t.MarkOn(15));
    t.Key(Qt::Key_Right);
    EXPECT_TRUE(t.MarkOn(15)) << "the mark stops at the end";
    t.Key(Qt::Key_Home);
    EXPECT_TRUE(t.MarkOn(0));
    EXPECT_EQ(t.RaisedCount(), 0);

    // Space raises the card under the mark with one sound, and Up on a raised card lowers it with
    // another. The card's position in the hand stays 0 throughout.
    t.Key(Qt::Key_Space);
    EXPECT_TRUE(t.Raised(0));
    EXPECT_EQ(t.Sounds("sys020.wav"), 1);
    t.Key(Qt::Key_Up);
    EXPECT_FALSE(t.Raised(0));
    EXPECT_EQ(t.Sounds("sys030.wav"), 1);
    EXPECT_TRUE(t.MarkOn(0)) << "the mark rides on the card as it moves";

    // From position 0 with nothing raised, two Shift+Right presses raise card 0 as well as 1 and
    // 2. The shift raises the card left behind as well as the one reached, which makes three.
    t.Key(Qt::Key_Right, Qt::ShiftModifier);
    t.Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(t.MarkOn(2));
    EXPECT_TRUE(t.Raised(0) && t.Raised(1) && t.Raised(2));
    EXPECT_EQ(t.RaisedCount(), 3);

    // The first Esc lowers every raised card without opening the leave dialog. Only the second
    // Esc, with nothing raised, opens it.
    t.Key(Qt::Key_Escape);
    EXPECT_EQ(t.RaisedCount(), 0) << "Esc lowers every raised card";
    EXPECT_FALSE(t.table->frmExit().isVisible());
    t.Key(Qt::Key_Escape);
    EXPECT_TRUE(t.table->frmExit().isVisible()) << "with nothing raised Esc is the leave key";
}

TEST(TableKeyboard, EnterPlaysHWalksTheHintsAndPPasses) {
    KeyTable t;
    // The lead: P passes nothing (the pass button is not offered), Enter plays the 4.
    t.Key(Qt::Key_P);
    EXPECT_EQ(t.Sounds("sys080.wav"), 0);
    t.Key(Qt::Key_Home);
    t.Key(Qt::Key_Space);
    // The card's id is read before the play, while card 0 is still in the hand, so it can be
    // checked against byte 20 of the frame sent.
    const int id = CardId(t.table->state.Player[0].Cards[0].Code);
    t.Key(Qt::Key_Return);
    auto plays = t.Sent();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0][15], 2);
    EXPECT_EQ(plays[0][17], 1);
    EXPECT_EQ(plays[0][20], id) << "the first card of the hand";
    // Playing one card takes the hand from 16 to 15.
    EXPECT_EQ(t.table->state.Player[0].CardCount, 15);
    EXPECT_TRUE(t.MarkOn(0)) << "the mark stays on the hand after the play";
    t.Key(Qt::Key_Return);
    // Sent returns every play so far, so a size still of 1 means the second Return sent nothing.
    EXPECT_EQ(t.Sent().size(), 1u) << "no play button, no play";

    // Following a single 5: each H raises the next hint, P passes.
    t.Dispatch(testing::PlayFrame(LeftSeat, OwnSeat, Single, {{5, 4}}),
               [&] { return t.table->state.PlayOpen; });
    t.Key(Qt::Key_H);
    ASSERT_EQ(t.RaisedCount(), 1);
    // Scans the 15 cards left after the earlier play for the one the first H raised.
    const int first = [&] {
        for (int i = 0; i < 15; ++i)
            if (t.Raised(i))
                return i;
        return -1;
    }();
    t.Key(Qt::Key_H);
    ASSERT_EQ(t.RaisedCount(), 1);
    EXPECT_FALSE(t.Raised(first)) << "the second H shows the next hint";
    t.Key(Qt::Key_P);
    plays = t.Sent();
    ASSERT_EQ(plays.size(), 2u);
    // The pass frame has 1 in byte 15, where the earlier play had 2.
    EXPECT_EQ(plays[1][15], 1) << "a pass";
    EXPECT_EQ(t.RaisedCount(), 0);
}

TEST(TableKeyboard, DigitsPressOnlyTheBidButtonsOffered) {
    SeatedTable t;
    t.Deal();
    // Built byte by byte with this seat in byte 6, and dispatched until MyBidTurn so the digit
    // keys have offered bid buttons to press.
    Frame firstBidder{};
    firstBidder[3] = 4;
    firstBidder[6] = OwnSeat;
    firstBidder[15] = 2;
    t.Dispatch(firstBidder, [&] { return t.table->state.MyBidTurn; });
    MainForm &form = t.form();
    // Another player already bid 20: only 30 and no bid stay offered.
    form.btnJiaofen[0]->hide();
    form.btnJiaofen[1]->setEnabled(false);
    // Keeps byte 11 of every server frame whose byte 3 is 3. The list grows over the test, so an
    // unchanged list means no new bid went out.
    const auto bids = [&] {
        t.Ticks(2);
        std::vector<int> sent;
        for (const Frame &f : t.server.Frames())
            if (f[3] == 3)
                sent.push_back(f[11]);
        return sent;
    };
    QTest::keyClick(&form, Qt::Key_1);
    QTest::keyClick(&form, Qt::Key_2);
    // Neither the hidden nor the disabled button reacts to a digit.
    EXPECT_TRUE(bids().empty()) << "a hidden or disabled bid button takes no key";
    QTest::keyClick(&form, Qt::Key_3);
    EXPECT_EQ(bids(), std::vector<int>{30});
    EXPECT_FALSE(form.btnJiaofen[3]->isVisible());
    // After the 30 bid no bid button is left on offer, so 0 sends nothing more.
    QTest::keyClick(&form, Qt::Key_0);
    EXPECT_EQ(bids(), std::vector<int>{30}) << "the bid is made; no button is left";
}

TEST(TableKeyboard, TabGivesTheKeysToTheChatInputAndBack) {
    KeyTable t;
    QLineEdit *chat = t.form().Chat;
    t.Key(Qt::Key_Home);
    t.Key(Qt::Key_Space);
    ASSERT_TRUE(t.Raised(0));
    // Tab moves focus from the table to the chat input. Keys then go to the line edit and not to
    // the play keys.
    t.Key(Qt::Key_Tab);
    ASSERT_TRUE(chat->hasFocus());
    // Typed into the chat input, these keys play nothing and raise nothing.
    QTest::keyClick(chat, Qt::Key_P);
    QTest::keyClick(chat, Qt::Key_Space);
    QTest::keyClick(chat, Qt::Key_Return);
    // Even a Return sent straight to the form plays nothing while the chat input holds focus.
    QTest::keyClick(&t.form(), Qt::Key_Return);
    EXPECT_TRUE(t.Sent().empty());
    // The card raised before Tab stays raised through the typing.
    EXPECT_EQ(t.RaisedCount(), 1);
    QTest::keyClick(chat, Qt::Key_Tab);
    EXPECT_FALSE(chat->hasFocus());
    // Once Tab has taken focus back from the chat, Return plays the card that is still raised.
    t.Key(Qt::Key_Return);
    EXPECT_EQ(t.Sent().size(), 1u);
}

TEST(TableKeyboard, F12AndTheQuestionMarkListTheKeysAndEscClosesTheList) {
    KeyTable t;
    KeyboardHelp &help = t.table->keyboard().Help();
    t.Key(Qt::Key_F12);
    ASSERT_TRUE(help.IsOpen());
    const QString text = KeyboardHelp::Text();
    // The last two are the Chinese names for Enter and Space.
    for (const char *key : {"F1", "F2", "Tab", "Esc", "Shift", "Home", "回车", "空格"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(key))) << key;
    // The help panel must lie wholly inside the table surface.
    EXPECT_TRUE(t.form().Pic1->rect().contains(help.panel->geometry()));
    t.Key(Qt::Key_Escape);
    EXPECT_FALSE(help.IsOpen());
    // While the list is open, Esc closes only the list and does not fall through to the leave key.
    EXPECT_FALSE(t.table->frmExit().isVisible()) << "Esc closed only the list";
    QTest::keyClick(&t.form(), '?');
    EXPECT_TRUE(help.IsOpen());
    // F12 toggles the list, so a second press closes it.
    t.Key(Qt::Key_F12);
    EXPECT_FALSE(help.IsOpen());
}

TEST(TableKeyboard, EscClosesASideWindowThatHasTheKeyboard) {
    testing::DealtTable t;
    // Both side boards open on a dealt table, and each is checked in turn.
    for (QWidget *window :
         std::initializer_list<QWidget *>{&t.table->panels().score(), &t.table->panels().hero()}) {
        ASSERT_TRUE(window->isVisible());
        // The key goes to the side window itself, which has the keyboard, and not to the form.
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    }
    EXPECT_FALSE(t.table->frmExit().isVisible()) << "the table's own Esc stayed out of it";
}

TEST(TableKeyboard, TheReadingChooserTakesUpDownAndEnter) {
    // A larger screen and a deal with wild sevens, so the three cards chosen below can be read two
    // ways.
    testing::DealtTable t(QSize(1280, 1024), testing::WildSevensDealFrame());
    MainForm &form = t.table->mainForm();
    // The boards are hidden and the form made active so the keys reach the table.
    t.table->panels().score().hide();
    t.table->panels().hero().hide();
    form.activateWindow();
    QTest::keyClick(&form, Qt::Key_Escape); // the card the fixture raised goes down
    // A 4 of diamonds, a 5 of clubs and a wild 7: a straight from the 3 or from the 4.
    const auto positionOf = [&](int rank, int suit, bool wild) {
        const PlayerSeat &local = t.table->state.Player[0];
        for (int i = 0; i < local.CardCount; ++i) {
            const CardCode code = local.Cards[static_cast<std::size_t>(i)].Code;
            if (Rank(code) == rank && SuitBit(code) == suit && IsWild(code) == wild)
                return i;
        }
        return -1;
    };
    for (const int position :
         {positionOf(4, 1, false), positionOf(5, 2, false), positionOf(7, 1, true)}) {
        ASSERT_GE(position, 0);
        // Home then a Right for each position puts the mark on the card before Space raises it.
        QTest::keyClick(&form, Qt::Key_Home);
        for (int i = 0; i < position; ++i)
            QTest::keyClick(&form, Qt::Key_Right);
        QTest::keyClick(&form, Qt::Key_Space);
    }
    QTest::keyClick(&form, Qt::Key_Return);
    ReadingChooser *chooser = t.table->dialogs().Chooser();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->isVisible());
    // The chooser opens on row 0. With two rows, Down twice comes back to row 0.
    EXPECT_EQ(chooser->KeyedRow(), 0);
    QTest::keyClick(chooser, Qt::Key_Down);
    EXPECT_EQ(chooser->KeyedRow(), 1);
    QTest::keyClick(chooser, Qt::Key_Down);
    EXPECT_EQ(chooser->KeyedRow(), 0) << "the rows go round";
    QTest::keyClick(chooser, Qt::Key_Up);
    EXPECT_EQ(chooser->KeyedRow(), 1);
    QTest::keyClick(chooser, Qt::Key_Return);
    EXPECT_FALSE(chooser->isVisible());
    // Return on the chooser closes it and sends exactly one play.
    EXPECT_EQ(t.PlaysSent(), 1);
}

} // namespace
} // namespace drovash
