/*
 * Pins down the picture id tables InitPictureIds builds for the large and small sets, and the
 * helpers that pick an entry. Card codes go through CardPictureIndex to an index that
 * IsDrawableCardIndex checks and PictureAt reads, with NoPicture outside a table. Every table's
 * first and last entries are checked in both modes, and every filled entry must name an id
 * PictureExists accepts. Fan and row helpers are checked for size, picture choice and placement.
 */
#include "display/picture_ids.h"

#include "state/table_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace drovash {
namespace {

// Names each parameterised case by its name field, for all the suites below.
auto CaseName = [](const auto &info) { return std::string(info.param.name); };

// --- Card faces ------------------------------------------------------------

struct CardCase {
    const char *name;
    int rank;
    int suitBit;
    int wildAndId; // bytes 2 and 3, which must not move the picture
    int p;
    int largeId;
    int smallId;
};

void PrintTo(const CardCase &c, std::ostream *os) {
    *os << c.name;
}

class CardPicture : public testing::TestWithParam<CardCase> {};

TEST_P(CardPicture, IndexAndIdsInBothModes) {
    const CardCase &c = GetParam();
    // The code packs the suit bit in the low byte, the rank in the next and wildAndId in the two
    // above, e.g. 8 | 15 << 8 for the two of spades.
    const auto code = static_cast<std::uint32_t>(c.suitBit | c.rank << 8) |
                      static_cast<std::uint32_t>(c.wildAndId) << 16;
    const int p = CardPictureIndex(code);
    ASSERT_EQ(p, c.p);
    ASSERT_TRUE(IsDrawableCardIndex(p));
    EXPECT_EQ(PictureAt(InitPictureIds(true).CardPicId, p), c.largeId);
    EXPECT_EQ(PictureAt(InitPictureIds(false).CardPicId, p), c.smallId);
}

// The index is 16 per suit row plus the rank, rows 0 to 3 for suit bits 1, 2, 4 and 8, except that
// rank 16 takes face 3. So the two of spades is 48 + 15 = 63 and the three of hearts 32 + 3 = 35.
// Large ids equal the index. Small ids run 13 a suit from the ace, 301 to 352, so the four of
// clubs is 314 + 3 = 317.
INSTANTIATE_TEST_SUITE_P(
    Faces, CardPicture,
    testing::Values(CardCase{"ThreeOfHeartsIsRankSixteen", 16, 4, 0, 35, 35, 329},
                    CardCase{"AceOfDiamondsStartsSmallSet", 14, 1, 0, 14, 14, 301},
                    CardCase{"TwoOfDiamonds", 15, 1, 0, 15, 15, 302},
                    CardCase{"ThreeOfDiamonds", 16, 1, 0, 3, 3, 303},
                    CardCase{"KingOfDiamonds", 13, 1, 0, 13, 13, 313},
                    CardCase{"FourOfClubs", 4, 2, 0, 20, 20, 317},
                    CardCase{"AceOfSpades", 14, 8, 0, 62, 62, 340},
                    CardCase{"TwoOfSpades", 15, 8, 0, 63, 63, 341},
                    CardCase{"KingOfSpadesEndsSmallSet", 13, 8, 0, 61, 61, 352},
                    CardCase{"WildFlagAndCardIdIgnored", 12, 2, 0xC801, 28, 28, 325}),
    CaseName);

TEST(CardPicture, SmallFacesAreEachOfTheFiftyTwoPictures) {
    const PictureIds small = InitPictureIds(false);
    std::set<int> seen;
    // Ranks 4 to 16 give thirteen cards a suit, so 52 distinct ids from 301 to 352 mean no two
    // cards share a small face.
    for (int suitBit : {1, 2, 4, 8})
        for (int rank = 4; rank <= 16; ++rank)
            seen.insert(small.CardPicId[static_cast<std::size_t>(
                CardPictureIndex(static_cast<std::uint32_t>(suitBit | rank << 8)))]);
    ASSERT_EQ(seen.size(), 52u);
    EXPECT_EQ(*seen.begin(), 301);
    EXPECT_EQ(*seen.rbegin(), 352);
}

struct DrawableCase {
    const char *name;
    int p;
    bool drawable;
};

void PrintTo(const DrawableCase &c, std::ostream *os) {
    *os << c.name;
}

class DrawableIndex : public testing::TestWithParam<DrawableCase> {};

TEST_P(DrawableIndex, RejectsWhatNoDeckHolds) {
    EXPECT_EQ(IsDrawableCardIndex(GetParam().p), GetParam().drawable);
}

// The accepted set is not a range: 3, 16, 18, 80 and 127 pass, while 2, 34, 48, 65, 98 and 112
// fail, as does anything from 128 up.
INSTANTIATE_TEST_SUITE_P(
    Indexes, DrawableIndex,
    testing::Values(
        DrawableCase{"Negative", -1, false}, DrawableCase{"RowZeroFaceTwo", 2, false},
        DrawableCase{"RowZeroFaceThree", 3, true}, DrawableCase{"BlackJoker", 16, true},
        DrawableCase{"CardBack", 18, true}, DrawableCase{"RowTwoFaceTwo", 34, false},
        DrawableCase{"RowThreeFaceZero", 48, false}, DrawableCase{"RowFourFaceOne", 65, false},
        DrawableCase{"RowFiveFaceZero", 80, true}, DrawableCase{"RowSixFaceTwo", 98, false},
        DrawableCase{"RowSevenFaceZero", 112, false}, DrawableCase{"HighestAccepted", 127, true},
        DrawableCase{"JustAbove", 128, false}, DrawableCase{"FarAbove", 130, false}),
    CaseName);

TEST(CardPicture, BackIsTheLargeBackInBothModes) {
    // The back, index 18, keeps the large id 18 in the small set too.
    EXPECT_EQ(InitPictureIds(true).CardPicId[CardBackIndex], 18);
    EXPECT_EQ(InitPictureIds(false).CardPicId[CardBackIndex], 18);
}

// An accepted index beyond the table (rows 4..7) must read as no picture.
TEST(CardPicture, AcceptedIndexBeyondTableHasNoPicture) {
    // 80 is accepted yet lies past the card table, and -1 lies before it; PictureAt gives
    // NoPicture for both.
    ASSERT_TRUE(IsDrawableCardIndex(80));
    EXPECT_EQ(PictureAt(InitPictureIds(true).CardPicId, 80), NoPicture);
    EXPECT_EQ(PictureAt(InitPictureIds(true).CardPicId, -1), NoPicture);
}

// --- Every table -----------------------------------------------------------

using TableOf = std::function<std::span<const int>(const PictureIds &)>;

// table is an accessor, so one case type can name any of the PictureIds arrays as a span.
struct TableCase {
    const char *name;
    TableOf table;
    int index;
    int largeId;
    int smallId;
};

void PrintTo(const TableCase &c, std::ostream *os) {
    *os << c.name;
}

class TableEntry : public testing::TestWithParam<TableCase> {};

TEST_P(TableEntry, IdInBothModes) {
    const TableCase &c = GetParam();
    EXPECT_EQ(PictureAt(c.table(InitPictureIds(true)), c.index), c.largeId);
    EXPECT_EQ(PictureAt(c.table(InitPictureIds(false)), c.index), c.smallId);
}

// Wraps a member in the accessor TableCase needs; it is undefined again after the cases.
#define TABLE(member) [](const PictureIds &ids) { return std::span<const int>(ids.member); }

// Among the entries checked, the modes differ only for cards and for AnNiu from index 2, large 152
// to 169 against small 283 to 300, while AnNiu 0 and 1 are 150 and 151 in both. The red joker, 17,
// has no small picture. WordPicId has holes at 0 and 10, both LandlordPicId entries are 370, and
// index 6 is past the end of the six-entry VideoWinPicId.
INSTANTIATE_TEST_SUITE_P(
    FirstAndLast, TableEntry,
    testing::Values(TableCase{"CardFirst", TABLE(CardPicId), 3, 3, 303},
                    TableCase{"CardEmptyRowStart", TABLE(CardPicId), 32, NoPicture, NoPicture},
                    TableCase{"CardRedJokerLargeOnly", TABLE(CardPicId), 17, 17, NoPicture},
                    TableCase{"CardLast", TABLE(CardPicId), 63, 63, 341},
                    TableCase{"FanFirst", TABLE(FanPicId), 0, 130, 130},
                    TableCase{"FanLastLight", TABLE(FanPicId), 19, 149, 149},
                    TableCase{"FanFirstDark", TABLE(FanPicId), 20, 260, 260},
                    TableCase{"FanLast", TABLE(FanPicId), 39, 279, 279},
                    TableCase{"AnNiuFirst", TABLE(AnNiuPicId), 0, 150, 150},
                    TableCase{"AnNiuSecondSharedByModes", TABLE(AnNiuPicId), 1, 151, 151},
                    TableCase{"AnNiuFirstSmall", TABLE(AnNiuPicId), 2, 152, 283},
                    TableCase{"AnNiuLast", TABLE(AnNiuPicId), 19, 169, 300},
                    TableCase{"DialogFirst", TABLE(DialogPicId), 0, 170, 170},
                    TableCase{"DialogLast", TABLE(DialogPicId), 7, 177, 177},
                    TableCase{"OperationFirst", TABLE(OperationPicId), 0, 178, 178},
                    TableCase{"OperationLast", TABLE(OperationPicId), 14, 192, 192},
                    TableCase{"BidFirst", TABLE(BidPicId), 0, 212, 212},
                    TableCase{"BidLast", TABLE(BidPicId), 5, 217, 217},
                    TableCase{"WordWithoutPicture", TABLE(WordPicId), 0, NoPicture, NoPicture},
                    TableCase{"WordLandlordView0", TABLE(WordPicId), 3, 221, 221},
                    TableCase{"WordLandlordView1", TABLE(WordPicId), 7, 225, 225},
                    TableCase{"WordLandlordView2", TABLE(WordPicId), 11, 229, 229},
                    TableCase{"WordGapBeforeView2", TABLE(WordPicId), 10, NoPicture, NoPicture},
                    TableCase{"WordFirstBid", TABLE(WordPicId), 12, 230, 230},
                    TableCase{"WordLast", TABLE(WordPicId), 20, 238, 238},
                    TableCase{"HeadFirst", TABLE(HeadPicId), 0, 240, 240},
                    TableCase{"HeadLast", TABLE(HeadPicId), 19, 259, 259},
                    TableCase{"ReadyFirst", TABLE(ReadyPicId), 0, 280, 280},
                    TableCase{"ReadyLast", TABLE(ReadyPicId), 2, 282, 282},
                    TableCase{"LandlordFirst", TABLE(LandlordPicId), 0, 370, 370},
                    TableCase{"LandlordLast", TABLE(LandlordPicId), 1, 370, 370},
                    TableCase{"ResultLandlordWon", TABLE(ResultPicId), 1, 375, 375},
                    TableCase{"ResultFarmersWon", TABLE(ResultPicId), 2, 376, 376},
                    TableCase{"VideoCmdFirst", TABLE(VideoCmdPicId), 0, 520, 520},
                    TableCase{"VideoCmdLast", TABLE(VideoCmdPicId), 12, 532, 532},
                    TableCase{"VideoWinFirst", TABLE(VideoWinPicId), 0, 540, 540},
                    TableCase{"VideoWinLast", TABLE(VideoWinPicId), 5, 545, 545},
                    TableCase{"PastTheEnd", TABLE(VideoWinPicId), 6, NoPicture, NoPicture}),
    CaseName);

#undef TABLE

// Any filled entry naming an id the program lacks would silently show nothing.
TEST(PictureTables, EveryFilledEntryNamesAPresentPicture) {
    // In both modes and all thirteen tables, an entry is either the NoPicture marker or an id
    // PictureExists accepts.
    for (bool large : {true, false}) {
        const PictureIds ids = InitPictureIds(large);
        const std::span<const int> tables[] = {
            ids.CardPicId,      ids.FanPicId,      ids.AnNiuPicId,  ids.DialogPicId,
            ids.OperationPicId, ids.BidPicId,      ids.WordPicId,   ids.HeadPicId,
            ids.ReadyPicId,     ids.LandlordPicId, ids.ResultPicId, ids.VideoCmdPicId,
            ids.VideoWinPicId};
        for (std::span<const int> table : tables)
            for (int id : table)
                EXPECT_TRUE(id == NoPicture || PictureExists(id)) << id << " large " << large;
    }
    // The marker itself must not count as present, or an empty entry would pass for a real
    // picture.
    EXPECT_FALSE(PictureExists(NoPicture));
}

struct ExistsCase {
    const char *name;
    int id;
    bool exists;
};

void PrintTo(const ExistsCase &c, std::ostream *os) {
    *os << c.name;
}

class PresentPicture : public testing::TestWithParam<ExistsCase> {};

TEST_P(PresentPicture, Ranges) {
    EXPECT_EQ(PictureExists(GetParam().id), GetParam().exists);
}

// Most cases sit one id inside or one outside a range edge, so a range that grew or shrank by one
// fails.
INSTANTIATE_TEST_SUITE_P(
    Ids, PresentPicture,
    testing::Values(
        ExistsCase{"BelowFirst", 2, false}, ExistsCase{"First", 3, true},
        ExistsCase{"GapAfterRowOne", 32, false}, ExistsCase{"RowTwoStart", 35, true},
        ExistsCase{"RowTwoEnd", 47, true}, ExistsCase{"GapBeforeRowThree", 50, false},
        ExistsCase{"EndOfOperations", 192, true}, ExistsCase{"AfterOperations", 193, false},
        ExistsCase{"WordBeforeLandlord", 220, false}, ExistsCase{"WordLandlord", 221, true},
        ExistsCase{"BeforeHeads", 239, false}, ExistsCase{"LastSmallButton", 354, true},
        ExistsCase{"AfterSmallButtons", 355, false}, ExistsCase{"CryingFigure", 376, true},
        ExistsCase{"AfterResults", 377, false}, ExistsCase{"DealerPile", DealerPileId, true},
        ExistsCase{"AfterVideoCommands", 535, false}, ExistsCase{"LastPhoto", 545, true},
        ExistsCase{"AfterLast", 546, false}, ExistsCase{"Negative", -3, false},
        ExistsCase{"BeforeFourColour", 602, false}, ExistsCase{"FourColourFirst", 603, true},
        ExistsCase{"FourColourGap", 616, false}, ExistsCase{"FourColourSmallLast", 731, true},
        ExistsCase{"AfterFourColour", 732, false}),
    CaseName);

TEST(PictureMode, LargeOnlyAtFullScale) {
    EXPECT_TRUE(LargePictureMode(1.0f));
    // 0.78125 is the small-screen unit, 800 / 1024.
    EXPECT_FALSE(LargePictureMode(0.78125f));
}

// --- Fans --------------------------------------------------------------------

TEST(RichSet, FromTenThousandCoins) {
    EXPECT_FALSE(RichSet(9999));
    EXPECT_TRUE(RichSet(10000));
    // The top of the unsigned 64-bit range still counts as rich.
    EXPECT_TRUE(RichSet(UINT64_MAX));
}

struct FanCase {
    const char *name;
    int hidden;
    bool rich;
    QSizeF size;
    int picture;
};

void PrintTo(const FanCase &c, std::ostream *os) {
    *os << c.name;
}

class Fan : public testing::TestWithParam<FanCase> {};

TEST_P(Fan, SizeAndPicture) {
    const FanCase &c = GetParam();
    EXPECT_EQ(FanSizeFor(c.hidden, c.rich), c.size);
    EXPECT_EQ(FanPictureIndex(c.hidden, c.rich), c.picture);
}

// The hidden count is held to 1..20, so 0 and -7 show as one card and 21 and 1000 as twenty. The
// picture index is that count minus one, plus 20 for the rich set, e.g. 16 rich gives 15 + 20 =
// 35. Rich fans are bigger at 16 and 20 cards but the same size at one.
INSTANTIATE_TEST_SUITE_P(HiddenCards, Fan,
                         testing::Values(FanCase{"OneCard", 1, false, {78, 103}, 0},
                                         FanCase{"OneCardRich", 1, true, {78, 103}, 20},
                                         FanCase{"DealtHand", 16, false, {213, 144}, 15},
                                         FanCase{"DealtHandRich", 16, true, {229, 159}, 35},
                                         FanCase{"Landlord", 20, false, {215, 148}, 19},
                                         FanCase{"LandlordRich", 20, true, {230, 169}, 39},
                                         FanCase{"NoneShowsOne", 0, false, {78, 103}, 0},
                                         FanCase{"NegativeShowsOne", -7, true, {78, 103}, 20},
                                         FanCase{"TooManyShowsTwenty", 21, false, {215, 148}, 19},
                                         FanCase{"FarTooManyRich", 1000, true, {230, 169}, 39}),
                         CaseName);

// A fan never narrows as cards are added; a width/height pair out of step
// in the tables would break this.
TEST(Fan, WidthNeverShrinksWithMoreCards) {
    // FanEntries bounds the loop, so each step compares neighbouring entries within the clamped
    // range.
    for (bool rich : {false, true})
        for (int c = 2; c <= FanEntries; ++c)
            EXPECT_GE(FanSizeFor(c, rich).width(), FanSizeFor(c - 1, rich).width()) << c;
}

// --- Rows ----------------------------------------------------------------------

struct RowCase {
    const char *name;
    double centreX;
    int count;
    int k;
    double designWidth;
    double unitX;
    double actualWidth;
    double left;
};

void PrintTo(const RowCase &c, std::ostream *os) {
    *os << c.name;
}

class Row : public testing::TestWithParam<RowCase> {};

TEST_P(Row, LeftEdge) {
    const RowCase &c = GetParam();
    EXPECT_NEAR(RowLeft(c.centreX, c.count, c.k, c.designWidth, c.unitX, c.actualWidth), c.left,
                1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, Row,
    testing::Values(RowCase{"HandFirstLarge", 512, 16, 0, 90, 1.0, 90, 318.5},
                    RowCase{"HandLastLarge", 512, 16, 15, 90, 1.0, 90, 615.5},
                    RowCase{"HandFirstSmall", 400, 16, 0, 90, 0.78125, 70.3125, 248.828125},
                    RowCase{"HandLastSmall", 400, 16, 15, 90, 0.78125, 70.3125, 480.859375},
                    RowCase{"SinglePlayedCardCentred", 300, 1, 0, 80, 1.0, 80, 260}),
    CaseName);

// With the actual width equal to the scaled design width, the row's right
// edge mirrors its left edge about the centre.
TEST(Row, IsCentredForEveryLength) {
    // first + lastRight equals 2 × 500 only if the row reaches equally far either side of 500.
    // This is checked for every count up to HandRoom at both scales.
    for (double unit : {1.0, 0.78125})
        for (int n = 1; n <= HandRoom; ++n) {
            const double width = 90 * unit;
            const double first = RowLeft(500, n, 0, 90, unit, width);
            const double lastRight = RowLeft(500, n, n - 1, 90, unit, width) + width;
            EXPECT_NEAR(first + lastRight, 1000, 1e-9) << n << " cards at " << unit;
        }
}

} // namespace
} // namespace drovash
