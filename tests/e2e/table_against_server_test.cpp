// The client at a table of kelvra-server with two computer players, headless.

#include "actions/bid_commands.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "server_process.h"
#include "support/table_fixture.h"
#include "three_tables.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::ServerProcess;

// A fixture with its own server that records DealDone each time a bidding frame reaches the
// handler.
struct ServerTable : testing::TableFixture {
    explicit ServerTable(bool autoPlay = false) : TableFixture(u"Quenmere"_qs, autoPlay) {}
    ServerProcess server;
    std::vector<bool> dealDoneAtBidding;
    int opponentPlays = 0;

    bool Start(const QStringList &options) {
        if (!server.Start(options))
            return false;
        MessageFamilies &families = table->dispatcher().families;
        // Installed before the table starts, so no bidding frame is handled unrecorded; the
        // wrapped handler still runs after the record is made.
        families.HandleBidding = [this, handle = families.HandleBidding](const Frame &frame) {
            dealDoneAtBidding.push_back(table->state.DealDone);
            handle(frame);
        };
        return table->Start(testing::LaunchLineFor(server.Port()));
    }
};

TEST(TableAgainstServer, SeatsFillAndTheDealLandsBeforeTheBiddingIsHandled) {
    ServerTable f;
    ASSERT_TRUE(f.Start({"--bots", "2", "--think-ms", "0", "--ready-time", "1", "--seed", "3"}));
    ASSERT_TRUE(f.TickUntil([&] { return f.table->state.PlayerCount == 3; }, 2000));
    MainForm &form = f.table->mainForm();
    // Each of the three views must show a name, a cash text ending in 金币 and a portrait.
    for (std::size_t v = 0; v < 3; ++v) {
        EXPECT_FALSE(form.Nid[v]->text().isEmpty()) << v;
        EXPECT_TRUE(form.Cash[v]->text().endsWith(u"金币"_qs)) << v;
        EXPECT_FALSE(form.Tou[v]->pixmap().isNull()) << v;
    }
    ASSERT_TRUE(f.TickUntil([&] { return f.table->state.InHand; }, 20000));
    // Checked on the first tick of the hand, while the deal is still being animated.
    EXPECT_FALSE(f.table->state.DealDone) << "the cards are still flying";
    ASSERT_TRUE(f.TickUntil([&] { return f.table->state.DealDone; }, 4000));
    // Within 4000 ticks the deal ends with 16 cards held and all 16 images shown, along with both
    // shanImage entries and every imgDipai picture.
    EXPECT_EQ(f.table->state.Player[0].CardCount, 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(form.cardImage0[static_cast<std::size_t>(i)]->isVisible());
    EXPECT_TRUE(form.shanImage[0]->isVisible());
    EXPECT_TRUE(form.shanImage[1]->isVisible());
    for (PictureBox *bottom : form.imgDipai)
        EXPECT_TRUE(bottom->isVisible());
    // At least one bidding frame must be handled, and every DealDone recorded for one must be
    // true.
    ASSERT_TRUE(f.TickUntil([&] { return !f.dealDoneAtBidding.empty(); }, 400));
    for (bool done : f.dealDoneAtBidding)
        EXPECT_TRUE(done) << "a bidding frame was handled during the deal";
    EXPECT_EQ(f.terminations, 0);
}

TEST(TableAgainstServer, OpponentsPlaysAppearInTheirRowsAndTheirFansShrink) {
    ServerTable f;
    // The server bids and plays for the silent local player after a second.
    ASSERT_TRUE(f.Start({"--bots", "2", "--think-ms", "0", "--ready-time", "1", "--turn-time", "1",
                         "--grace", "0", "--seed", "5"}));
    // Gives the first opponent view, 1 and then 2, whose ShownPlay entry 20 is positive, or 0 when
    // neither has one.
    auto opponentPlayed = [&] {
        for (int v = 1; v <= 2; ++v)
            if (f.table->state.ShownPlay[static_cast<std::size_t>(v)][20] > 0)
                return v;
        return 0;
    };
    ASSERT_TRUE(f.TickUntil([&] { return opponentPlayed() != 0; }, 60000));
    const auto v = static_cast<std::size_t>(opponentPlayed());
    const TableState &state = f.table->state;
    // Entry 0 is used as a card index, so it must lie in 0 to 19, and that card's image in that
    // view's row must be shown.
    const int first = state.ShownPlay[v][0];
    ASSERT_GE(first, 0);
    ASSERT_LT(first, 20);
    EXPECT_TRUE(f.table->mainForm()
                    .CardImagesOf(static_cast<int>(v))[static_cast<std::size_t>(first)]
                    ->isVisible());
    // A play leaves that opponent with fewer than 20 cards, and LastPlayKind must be set above 0.
    EXPECT_LT(state.Player[v].CardCount, 20);
    EXPECT_GT(state.LastPlayKind, 0);
    EXPECT_EQ(f.terminations, 0);
}

TEST(TableAgainstServer, OneClientPlaysTenHandsWithAutomaticPlay) {
    ServerTable f(/*autoPlay=*/true);
    ASSERT_TRUE(f.Start({"--bots", "2", "--think-ms", "0", "--ready-time", "1", "--seed", "9"}));
    // Up to 400000 ticks for HandNo to reach 10 with automatic play on.
    ASSERT_TRUE(f.TickUntil([&] { return f.table->state.HandNo >= 10; }, 400000))
        << "hands settled: " << f.table->state.HandNo;
    EXPECT_EQ(f.terminations, 0);
    EXPECT_FALSE(f.table->mainForm().isMinimized()) << "automatic play keeps the table in view";
}

TEST(TableAgainstServer, ThreeClientsInOneProcessPlayAHand) {
    testing::ThreeTables p;
    // No computer players: the three local clients fill the table between them.
    ASSERT_TRUE(p.Launch({"--bots", "0", "--ready-time", "1", "--seed", "4"}, 3,
                         /*autoPlay=*/true));
    auto allSettled = [&] {
        for (auto &t : p.tables)
            if (t->table->state.HandNo < 1)
                return false;
        return true;
    };
    // Automatic play never bids: alice takes the landlord with 30 when asked.
    Table &alice = p.At(0);
    // Up to 60000 rounds until every table has settled at least one hand, with alice's bid tried
    // after each round.
    ASSERT_TRUE(p.TickAllUntil(allSettled, 60000, [&] {
        if (alice.state.MyBidTurn)
            BidClick(alice.context(), 2);
    }));
    for (auto &t : p.tables) {
        EXPECT_EQ(t->table->state.PlayerCount, 3);
        EXPECT_EQ(t->terminations, 0);
    }
}

} // namespace
} // namespace drovash
