/*
 * Checks how a classified selection is judged against the play on the table. The Check helper runs
 * ClassifyPlay with the table's kind, which fills a Readings set and returns a mask of kinds. It
 * then passes both, with the card count, to CheckPlay for a verdict and the reading to play. A
 * table of cases covers leading, each kind answering itself, bombs and selections with several
 * readings. Further tests pin BeatsPlay's rank comparison and how out-of-range counts are clamped.
 */
#include "rules/beating.h"
#include "rules/classify.h"

#include "rules/card_notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace drovash {
namespace {

using test::Ranks;
using test::Selection;
using test::Table;

// ClassifyPlay must run first, because CheckPlay only reads the readings it fills. Selection
// orders natural cards before wild cards, as the play command does.
PlayCheck Check(const TablePlay &table, const char *cards) {
    const std::vector<CardCode> selection = Selection(cards);
    Readings readings;
    const std::uint16_t result = ClassifyPlay(table.LastPlayKind, selection, readings);
    return CheckPlay(result, readings, static_cast<int>(selection.size()), table);
}

// tableRanks are written as faces and are empty when leading with kNoPlay.
struct BeatCase {
    const char *name;
    PlayKind tableKind;
    const char *tableRanks;
    const char *cards;
    PlayVerdict verdict;
};

using enum PlayVerdict;

// As these cases pin down, a follow must match the table's kind and length, the face 3 outranks
// the 2, and a hard bomb does not beat a pair. No case here beats a soft bomb, and a selection
// with two beating readings is Ambiguous rather than Legal.
const std::vector<BeatCase> kBeatCases = {
    {"lead: a single", kNoPlay, "", "4", Legal},
    {"lead: a soft bomb", kNoPlay, "", "8 8 8 *J", Legal},
    {"lead: three wild cards and a pair", kNoPlay, "", "9 9 *J *J *J", Legal},
    {"lead: four wild cards and two singles", kNoPlay, "", "5 Q *J *J *J *J", Legal},
    {"lead: four wild cards and two pairs", kNoPlay, "", "5 5 9 9 *J *J *J *J", Legal},
    {"lead: no play", kNoPlay, "", "4 4 4 5 5", Illegal},
    {"single: higher single", kSingle, "K", "A", Legal},
    {"single: equal single", kSingle, "K", "K", Illegal},
    {"single: the 3 is the highest", kSingle, "2", "3", Legal},
    {"single: lower single", kSingle, "2", "A", Illegal},
    {"single: wild card alone at its own rank", kSingle, "10", "*J", Legal},
    {"pair: higher pair", kPair, "5 5", "9 9", Legal},
    {"pair: triple does not answer", kPair, "5 5", "9 9 9", Illegal},
    {"pair: hard bomb does not beat", kPair, "9 9", "4 4 4 4", Illegal},
    {"straight: same length, higher top", kStraight, "5 6 7", "6 7 8", Legal},
    {"straight: longer straight", kStraight, "5 6 7", "6 7 8 9", Illegal},
    {"straight: equal top", kStraight, "5 6 7", "5 6 7", Illegal},
    {"pair run: same pairs, higher top", kPairRun, "5 5 6 6 7 7", "6 6 7 7 8 8", Legal},
    {"pair run: more pairs", kPairRun, "5 5 6 6 7 7", "6 6 7 7 8 8 9 9", Illegal},
    {"triple: higher triple", kTriple, "8 8 8", "9 9 *J", Legal},
    {"triple: lower triple", kTriple, "8 8 8", "7 7 7", Illegal},
    {"hard bomb: higher hard bomb", kHardBomb, "9 9 9 9", "10 10 10 10", Legal},
    {"hard bomb: soft bomb of a higher rank", kHardBomb, "9 9 9 9", "10 10 10 *J", Illegal},
    {"hard bomb: four wild cards of a higher rank", kHardBomb, "9 9 9 9", "*J *J *J *J", Legal},
    {"soft bomb: higher soft bomb", kSoftBomb, "5 5 5 5", "9 9 9 *J", Illegal},
    {"soft bomb: hard bomb", kSoftBomb, "5 5 5 5", "9 9 9 9", Illegal},
    {"three wild cards and a pair: same kind", kWildsWithPair, "J J J 5 5", "9 9 *2 *2 *2",
     Illegal},
    {"four wild cards and singles: same kind", kWildsWithSingles, "J J J J 5 7", "6 8 *2 *2 *2 *2",
     Illegal},
    {"four wild cards and pairs: same kind", kWildsWithTwoPairs, "J J J J 5 5 7 7",
     "6 6 8 8 *2 *2 *2 *2", Illegal},
    // A reading that cannot beat the table leaves the one that can as the play.
    {"straight: only the upper reading beats", kStraight, "5 6 7", "6 7 *J", Legal},
    {"straight: both readings beat", kStraight, "4 5 6", "6 7 *J", Ambiguous},
    {"lead: straight with a wild card at either end", kNoPlay, "", "4 5 6 *9", Ambiguous},
};

TEST(CheckPlay, FollowsTheBeatingTable) {
    for (const BeatCase &c : kBeatCases) {
        SCOPED_TRACE(c.name);
        const TablePlay table = Table(c.tableKind, c.tableRanks);
        const PlayCheck check = Check(table, c.cards);
        EXPECT_EQ(check.verdict, c.verdict);
        // Classifies again into fresh readings so IsLegalPlay is checked on its own; it must be
        // true for Legal only, so Ambiguous counts as not legal.
        Readings readings;
        const std::vector<CardCode> selection = Selection(c.cards);
        const std::uint16_t result = ClassifyPlay(c.tableKind, selection, readings);
        EXPECT_EQ(IsLegalPlay(result, readings, static_cast<int>(selection.size()), table),
                  c.verdict == Legal);
    }
}

TEST(CheckPlay, NamesTheReadingToPlay) {
    // Against 5 6 7 the selection reads as 5 6 7 and 6 7 8. Only the second beats, so reading 1 is
    // named.
    const PlayCheck upper = Check(Table(kStraight, "5 6 7"), "6 7 *J");
    EXPECT_EQ(upper.verdict, Legal);
    EXPECT_EQ(upper.reading, 1);

    // When leading, both straights r3 4 5 6 and 4 5 6 7 are playable, and slot 2 holds no reading.
    const PlayCheck both = Check(Table(kNoPlay, ""), "4 5 6 *9");
    EXPECT_TRUE(both.playable[0] && both.playable[1]);
    EXPECT_FALSE(both.playable[2]);
}

TEST(BeatsPlay, ComparesTopRanksWithoutReorderingEitherList) {
    const std::vector<std::int16_t> pair = {5, 5};
    const std::vector<std::int16_t> straight = {5, 6, 7};
    const std::vector<std::int16_t> higher = {8, 6, 7};
    // Top 8 of {8, 6, 7} beats top 7 of {5, 6, 7} even though the list is unsorted, and both
    // vectors must come back in their original order.
    EXPECT_TRUE(BeatsPlay(higher, kStraight, straight, kStraight));
    EXPECT_EQ(straight, (std::vector<std::int16_t>{5, 6, 7}));
    EXPECT_EQ(higher, (std::vector<std::int16_t>{8, 6, 7}));
    // Equal pairs, empty lists and kKind6 lists all give false.
    EXPECT_FALSE(BeatsPlay(pair, kPair, pair, kPair));
    EXPECT_FALSE(BeatsPlay({}, kSingle, {}, kSingle));
    EXPECT_FALSE(BeatsPlay(higher, kKind6, straight, kKind6));
}

TEST(TablePlay, CountsFromAFrameNeverReachPastTheRanks) {
    TablePlay table;
    // A count of 300 clamps to the kMaxHandCards ranks the array holds, and a negative count gives
    // none.
    table.LastPlayCount = 300;
    EXPECT_EQ(table.Ranks().size(), static_cast<std::size_t>(kMaxHandCards));
    table.LastPlayCount = -4;
    EXPECT_TRUE(table.Ranks().empty());

    Readings readings;
    readings.ReadingCount = 500; // never trusted past the table of readings
    // With a reading count of 500, a one-card selection must come out Ambiguous and a 99-card
    // count Illegal.
    EXPECT_EQ(CheckPlay(1, readings, 1, TablePlay{}).verdict, PlayVerdict::Ambiguous);
    EXPECT_EQ(CheckPlay(1, readings, 99, TablePlay{}).verdict, PlayVerdict::Illegal);
}

} // namespace
} // namespace drovash
