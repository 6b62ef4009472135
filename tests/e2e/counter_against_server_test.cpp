// The card counter over whole hands against kelvra-server: at each
// settlement the server reveals the opponents' remaining cards, and those
// (less any bottom card among them, which the table showed) are exactly the
// cards the counter still lists as not seen.

#include "aids/player_aids.h"
#include "display/main_form.h"
#include "protocol/bidding_frame.h"
#include "server_process.h"
#include "support/table_fixture.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace drovash {
namespace {

// Cards per rank, the 3 first and the 4 last, as the counter lists them.
using RankCounts = std::array<int, CounterRanks>;

// Columns run from the highest rank down, so a card of kHighestRank lands in column 0.
std::size_t ColumnOf(CardCode code) {
    return static_cast<std::size_t>(kHighestRank - Rank(code));
}

// Compares rank and suit only, so a revealed card matches a bottom card even when other bits of
// the two codes differ.
bool SameCard(CardCode a, CardCode b) {
    return Rank(a) == Rank(b) && SuitBit(a) == SuitBit(b);
}

TEST(CounterAgainstServer, TheCounterListsExactlyTheOpponentsUnplayedCardsAtEachSettlement) {
    testing::TableFixture f(u"Quenmere"_qs, /*autoPlay=*/true);
    testing::ServerProcess server;
    ASSERT_TRUE(
        server.Start({"--bots", "2", "--think-ms", "0", "--ready-time", "1", "--seed", "21"}));
    TableState &state = f.table->state;
    CardCounter &counter = f.table->context().aids.counter;
    MessageFamilies &families = f.table->dispatcher().families;

    std::array<CardCode, BottomCardCount> bottom{};
    // Wraps the bidding handler and keeps the bottom cards from the frame on which the landlord
    // first becomes known. The real handler runs first, so LandlordKnown reflects this frame.
    families.HandleBidding = [&, handle = families.HandleBidding](const Frame &frame) {
        const bool known = state.LandlordKnown;
        handle(frame);
        if (!known && state.LandlordKnown)
            bottom = DecodeBiddingFrame(frame).bottomCards;
    };
    std::vector<RankCounts> expected, shown;
    // Runs the real settlement handler first, so the revealed hands are in state before they are
    // counted and the counter has its final values.
    families.ShowSettlement = [&, handle = families.ShowSettlement](const Frame &frame) {
        handle(frame);
        RankCounts revealed{};
        for (int v = 1; v < Views; ++v) {
            const PlayerSeat &player = state.Player[static_cast<std::size_t>(v)];
            // PlayedSlot marks where each opponent's unplayed cards begin. The loop stops at
            // HandRoom even if CardCount would run past it.
            const int start = state.PlayedSlot[static_cast<std::size_t>(v - 1)];
            for (int i = start; i < std::min<int>(start + player.CardCount, HandRoom); ++i) {
                const CardCode code = player.Cards[static_cast<std::size_t>(i)].Code;
                // A bottom card was shown on the table, so the counter no longer lists it as
                // unseen.
                if (std::none_of(bottom.begin(), bottom.end(),
                                 [&](CardCode b) { return SameCard(b, code); }))
                    ++revealed[ColumnOf(code)];
            }
        }
        RankCounts listed{};
        for (std::size_t k = 0; k < listed.size(); ++k)
            listed[k] = counter.unseen[k]->text().toInt();
        expected.push_back(revealed);
        shown.push_back(listed);
    };

    ASSERT_TRUE(f.table->Start(testing::LaunchLineFor(server.Port())));
    QTest::keyClick(&f.table->mainForm(), Qt::Key_F2);
    ASSERT_TRUE(counter.IsOpen());
    // At least three settled hands are needed; the tick limit is large because whole hands play
    // out with two bots.
    ASSERT_TRUE(f.TickUntil([&] { return shown.size() >= 3; }, 400000))
        << "hands settled: " << shown.size();
    int revealedCards = 0;
    for (std::size_t hand = 0; hand < shown.size(); ++hand) {
        EXPECT_EQ(shown[hand], expected[hand]) << "hand " << hand + 1;
        for (int count : expected[hand])
            revealedCards += count;
    }
    // Fails if the settlements compared no card at all, since a run where every revealed count is
    // zero would match trivially.
    EXPECT_GT(revealedCards, 0) << "the settlements revealed no card to compare";
    EXPECT_TRUE(counter.IsOpen());
    EXPECT_EQ(f.terminations, 0);
}

} // namespace
} // namespace drovash
