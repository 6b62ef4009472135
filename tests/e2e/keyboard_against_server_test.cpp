// A whole hand against kelvra-server played from the keyboard alone: the
// bids, the hints, the plays and the passes are keys delivered by Qt to the
// table's window; the mouse is never used.

#include "actions/keyboard_play.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "server_process.h"
#include "shell/reading_chooser.h"
#include "shell/table_dialogs.h"
#include "support/table_fixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace drovash {
namespace {

bool Usable(const QWidget *button) {
    return button->isVisible() && button->isEnabled();
}

int RaisedCards(Table &table) {
    int raised = 0;
    const PlayerSeat &local = table.state.Player[0];
    for (int i = 0; i < local.CardCount; ++i) {
        const int image = local.Cards[static_cast<std::size_t>(i)].Ctrl;
        raised +=
            table.mainForm().cardImage0[static_cast<std::size_t>(image)]->y() < table.state.HandTop
                ? 1
                : 0;
    }
    return raised;
}

TEST(KeyboardAgainstServer, AWholeHandIsPlayedFromTheKeyboardAlone) {
    testing::TableFixture f;
    testing::ServerProcess server;
    ASSERT_TRUE(
        server.Start({"--bots", "2", "--think-ms", "0", "--ready-time", "1", "--seed", "5"}));
    Table &table = *f.table;
    TableState &state = table.state;
    bool settled = false;
    MessageFamilies &families = table.dispatcher().families;
    families.ShowSettlement = [&, handle = families.ShowSettlement](const Frame &frame) {
        handle(frame);
        settled = true;
    };
    ASSERT_TRUE(table.Start(testing::LaunchLineFor(server.Port())));
    MainForm &form = table.mainForm();
    form.show();
    form.activateWindow();
    const auto key = [&](Qt::Key k) { QTest::keyClick(&form, k); };

    int bids = 0, hints = 0, plays = 0, passes = 0, follows = 0;
    const bool done = f.TickUntil(
        [&] {
            if (settled)
                return true;
            if (ReadingChooser *chooser = table.dialogs().Chooser();
                chooser && chooser->isVisible()) {
                QTest::keyClick(chooser, Qt::Key_Down);
                QTest::keyClick(chooser, Qt::Key_Return);
                ++plays;
                return false;
            }
            if (state.MyBidTurn && Usable(form.btnJiaofen[3])) {
                // The highest bid offered, else no bid.
                const std::pair<std::size_t, Qt::Key> choices[] = {
                    {2, Qt::Key_3}, {1, Qt::Key_2}, {0, Qt::Key_1}, {3, Qt::Key_0}};
                for (const auto &[button, bid] : choices)
                    if (Usable(form.btnJiaofen[button])) {
                        key(bid);
                        break;
                    }
                ++bids;
                return false;
            }
            if (!(state.PlayOpen && state.MyPlayTurn && Usable(form.Operation[0])))
                return false;
            // Every other turn to follow is passed; the rest take the hint.
            if (Usable(form.Operation[2]) && follows++ % 2 == 0) {
                key(Qt::Key_P);
                ++passes;
                return false;
            }
            key(Qt::Key_Escape);
            key(Qt::Key_H);
            ++hints;
            if (!state.PlayOpen)
                return false; // nothing beat the table: the hint passed
            if (RaisedCards(table) == 0) {
                // No hint raised anything: take the first card by hand.
                key(Qt::Key_Home);
                key(Qt::Key_Space);
            }
            key(Qt::Key_Return);
            if (state.PlayOpen && Usable(form.Operation[2])) {
                key(Qt::Key_Escape); // the play was refused: pass instead
                key(Qt::Key_P);
                ++passes;
            } else if (!state.PlayOpen) {
                ++plays;
            }
            return false;
        },
        200000);
    ASSERT_TRUE(done) << "bids " << bids << " hints " << hints << " plays " << plays << " passes "
                      << passes;
    EXPECT_GT(bids, 0);
    EXPECT_GT(hints, 0);
    EXPECT_GT(plays, 0);
    EXPECT_GT(passes, 0);
    EXPECT_FALSE(state.AutoPlay) << "the keys played every turn";
    EXPECT_EQ(f.terminations, 0);
}

} // namespace
} // namespace drovash
