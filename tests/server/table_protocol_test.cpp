#include "server/hand_driver.h"
#include "server/table_fixture.h"

#include "protocol/outbound_frames.h"
#include "support/wait.h"

#include <algorithm>
#include <map>
#include <set>

namespace drovash::server {
namespace {

std::vector<CardCode> CardsAt(const Frame &frame, std::size_t offset, std::size_t max) {
    std::vector<CardCode> cards;
    for (std::size_t i = 0; i < max; ++i)
        if (const CardCode c = ReadU32(frame, offset + 4 * i); c != 0)
            cards.push_back(c);
    return cards;
}

std::int64_t Signed64(const Frame &frame, std::size_t signAt, std::size_t valueAt) {
    std::uint64_t value = 0;
    for (std::size_t i = 8; i-- > 0;)
        value = (value << 8) | frame[valueAt + i];
    return frame[signAt] == 0 ? -static_cast<std::int64_t>(value)
                              : static_cast<std::int64_t>(value);
}

// What each seat still held, read from the settlements: each receiver sees its two opponents.
std::map<int, std::vector<CardCode>> RemainingBySeat(const HandRecord &record) {
    std::map<int, std::vector<CardCode>> remaining;
    for (const auto &settlement : record.settlement) {
        if (!settlement)
            continue;
        for (std::size_t o = 0; o < 2; ++o) {
            const int bit = (*settlement)[176 + o];
            remaining[bit == 1 ? 0 : bit == 2 ? 1 : 2] = CardsAt(*settlement, 16 + 80 * o, 20);
        }
    }
    return remaining;
}

void ExpectConsistentSettlement(const Frame &settlement, std::uint32_t roomBase) {
    EXPECT_EQ(settlement[15], 1);                                   // coins
    EXPECT_EQ(ReadU32(settlement, 8), __builtin_bswap32(roomBase)); // big-endian on the wire
    std::int64_t scores = 0;
    std::set<int> seats;
    for (std::size_t c = 0; c < kSeats; ++c) {
        const std::int64_t score = Signed64(settlement, 188 + c, 192 + 8 * c);
        const std::int64_t change = Signed64(settlement, 216 + c, 220 + 8 * c);
        scores += score;
        seats.insert(settlement[184 + c]);
        // Nobody is short of coins here: losers pay their score, winners keep 97%.
        EXPECT_EQ(change, score > 0 ? score - score * 3 / 100 : score) << "entry " << c;
        EXPECT_GE(settlement[244 + c], 1);
        EXPECT_LE(settlement[244 + c], 40);
    }
    EXPECT_EQ(scores, 0);
    EXPECT_EQ(seats, (std::set<int>{1, 2, 4}));
}

TEST_F(ServerTableTest, ThreePlayersPlayWholeHandsWithEveryCardDealtOnce) {
    TableOptions options = QuickTable(0);
    Open(options);
    const std::array<ScriptedPlayer *, kSeats> bySeat = JoinBySeat({"alice", "bob", "carol"});
    for (ScriptedPlayer *p : bySeat)
        ASSERT_NE(p, nullptr);

    for (int handNo = 0; handNo < 2; ++handNo) {
        SCOPED_TRACE(handNo);
        std::array<std::size_t, kSeats> from{};
        for (std::size_t seat = 0; seat < kSeats; ++seat)
            from[seat] = bySeat[seat]->Frames().size();
        for (int seat = 0; seat < kSeats; ++seat)
            bySeat[static_cast<std::size_t>(seat)]->Send(BuildReadyFrame(SeatBitOf(seat)));
        HandDriver driver(bySeat, 0);
        driver.tryIllegalPlay = true;
        HandRecord record;
        ASSERT_TRUE(driver.Play(from, record));

        // The deal: 52 distinct cards, all four of one rank wild.
        std::vector<CardCode> deck(record.bottom.begin(), record.bottom.end());
        for (const auto &hand : record.dealt) {
            EXPECT_EQ(hand.size(), 16u);
            deck.insert(deck.end(), hand.begin(), hand.end());
        }
        std::set<int> ids;
        std::set<std::pair<int, int>> faces;
        std::set<int> wildRanks;
        for (CardCode c : deck) {
            ids.insert(CardId(c));
            faces.insert({Rank(c), SuitBit(c)});
            if (IsWild(c))
                wildRanks.insert(Rank(c));
        }
        EXPECT_EQ(ids.size(), 52u);
        EXPECT_EQ(faces.size(), 52u);
        ASSERT_EQ(wildRanks.size(), 1u);
        EXPECT_EQ(std::count_if(deck.begin(), deck.end(), IsWild), 4);

        // Played plus what was left, as the settlements show it: every card once.
        std::set<int> seen;
        std::size_t total = record.played.size();
        for (CardCode c : record.played)
            seen.insert(CardId(c));
        int emptied = 0;
        for (const auto &[seat, cards] : RemainingBySeat(record)) {
            total += cards.size();
            emptied += cards.empty() ? 1 : 0;
            for (CardCode c : cards)
                seen.insert(CardId(c));
        }
        EXPECT_EQ(total, 52u);
        EXPECT_EQ(seen, ids);
        EXPECT_EQ(emptied, 1);

        ASSERT_EQ(record.refusals.size(), 1u) << "the illegal play was not answered as a pass";
        EXPECT_EQ(record.refusals[0][17], 0);
        EXPECT_TRUE(Logged("illegal play"));
        for (const auto &settlement : record.settlement)
            ExpectConsistentSettlement(*settlement, options.roomBase);
    }

    // Every frame a player got carries that player's session tag.
    for (ScriptedPlayer *p : bySeat) {
        const SessionTagBytes tag = SessionTagOf(p->Frames().front());
        EXPECT_NE(tag, SessionTagBytes{});
        for (const Frame &f : p->Frames())
            EXPECT_EQ(SessionTagOf(f), tag);
    }
}

TEST_F(ServerTableTest, WithNoTurnClockTheServerPlaysForAPlayerAtTheComputersPace) {
    TableOptions options = QuickTable(2);
    options.turnSeconds = 0;
    options.graceSeconds = 0;
    options.thinkMs = 300;
    Open(options);
    ScriptedPlayer &alice = Join("alice");
    ASSERT_TRUE(testing::WaitUntil([&] { return alice.Seat() == 0; }));
    alice.Send(BuildReadyFrame(1));
    ASSERT_TRUE(testing::WaitUntil([&] {
        Advance(0);
        return Logged("deal 1");
    }));

    // The silent player's turns wait the think time like the computers' do, so
    // the hand moves one act per step instead of finishing at once.
    int timeouts = 0;
    for (int step = 0; step < 400 && !Logged("hand 1 settled"); ++step) {
        const std::size_t before = log_.size();
        Advance(299);
        EXPECT_EQ(log_.size(), before) << "acted before the think time";
        Advance(1);
        for (std::size_t i = before; i < log_.size(); ++i)
            timeouts += log_[i].find("turn time is up") != std::string::npos ? 1 : 0;
    }
    EXPECT_TRUE(Logged("hand 1 settled"));
    EXPECT_GE(timeouts, 2); // the bid and at least one play
}

TEST_F(ServerTableTest, DroppedPlayerReconnectsWithItsTagAndFinishesTheHand) {
    Open(QuickTable(2));
    ScriptedPlayer &alice = Join("alice");
    ASSERT_TRUE(testing::WaitUntil([&] { return alice.Seat() == 0; }));
    const SessionTagBytes tag = SessionTagOf(alice.Frames().front());
    alice.Send(BuildReadyFrame(1));

    bool dropped = false;
    HandDriver driver({&alice, nullptr, nullptr}, 0);
    driver.beforeTurn = [&](int) {
        if (dropped)
            return true;
        dropped = true;
        alice.Drop();
        testing::WaitUntil([&] { return Logged("dropped during a hand"); });
        // The server's clock acts for the silent player while it is away.
        for (int i = 0; i < 3; ++i)
            Advance(9000);
        EXPECT_TRUE(Logged("turn time is up"));

        // A wrong tag, and the right tag with another account, are both turned away.
        for (const SessionTagBytes &tried :
             {SessionTagBytes{static_cast<std::uint8_t>(tag[0] ^ 0xFF), tag[1]}, tag}) {
            ScriptedPlayer stranger(server_->Port(), "mallory");
            stranger.SendReconnect(tried);
            EXPECT_TRUE(stranger.WaitFor(29));
            EXPECT_EQ(stranger.Frames()[0][15], 0);
        }

        const std::size_t before = alice.Frames().size();
        alice.Reconnect();
        alice.SendReconnect(tag);
        EXPECT_TRUE(alice.WaitFor(29, before));
        EXPECT_EQ(alice.Frames()[static_cast<std::size_t>(alice.Find(29, before))][15], 1);
        return false; // the turn is answered when the server reminds the player of it
    };
    HandRecord record;
    ASSERT_TRUE(driver.Play({0, 0, 0}, record));
    EXPECT_TRUE(dropped);
    ASSERT_TRUE(record.settlement[0]);
    ExpectConsistentSettlement(*record.settlement[0], QuickTable(2).roomBase);
    // No card was played twice or both played and still held, the server's own plays for
    // the absent player included.
    std::set<int> ids;
    std::size_t cards = record.played.size();
    for (CardCode c : record.played)
        ids.insert(CardId(c));
    for (const auto &[seat, held] : RemainingBySeat(record)) {
        cards += held.size();
        for (CardCode c : held)
            ids.insert(CardId(c));
    }
    EXPECT_EQ(ids.size(), cards);
}

} // namespace
} // namespace drovash::server
