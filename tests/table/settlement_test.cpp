/*
 * Tests decoding and showing a hand's settlement. SettlementFrame writes the server's layout: a
 * big-endian room base, a currency byte and the two seats whose cards are revealed. For each of
 * three entries it writes a seat, a sign byte plus an eight-byte little-endian size for both score
 * and coin change, and a level. DecodeSettlement turns this into views relative to the local seat,
 * SettlementLines into each place's board text, and ApplySettlement into profile totals.
 * ShowSettlement drives all of it on the form, the side panels, the sounds, the countdown and the
 * hand record that the history board replays.
 */
#include "display/picture_box.h"
#include "panels/hero.h"
#include "panels/score.h"
#include "panels/side_panels.h"
#include "store/ini_file.h"
#include "table/reset.h"
#include "table/settlement.h"
#include "table/settlement_lines.h"
#include "table_fixture.h"

#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace drovash {

// Lets gtest print QString values in failure messages; it sits in the namespace so
// argument-dependent lookup finds it.
void PrintTo(const QString &text, std::ostream *os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

struct Entry {
    std::uint8_t seat;
    std::int64_t score;
    std::int64_t change;
    std::uint8_t level = 0;
};

void WriteU64(Frame &frame, std::size_t at, std::uint64_t value) {
    for (std::size_t i = 0; i < 8; ++i)
        frame[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A settlement as the server sends it; the local player sits at seat bit 1.
Frame SettlementFrame(std::uint32_t roomBase, std::uint8_t currency,
                      const std::array<Entry, 3> &entries) {
    Frame frame{};
    frame[3] = 9;
    for (std::size_t i = 0; i < 4; ++i)
        frame[8 + i] = static_cast<std::uint8_t>(roomBase >> (8 * (3 - i)));
    frame[15] = currency;
    // With the local seat 1, seat 2 decodes to view 1 and seat 4 to view 2, the revealed views
    // checked below.
    frame[176] = 2;
    frame[177] = 4;
    for (std::size_t c = 0; c < 3; ++c) {
        const Entry &entry = entries[c];
        frame[184 + c] = entry.seat;
        // Sign and size go apart: byte 0 marks a negative value and 1 a non-negative one, and
        // llabs gives the size.
        frame[188 + c] = entry.score < 0 ? 0 : 1;
        WriteU64(frame, 192 + 8 * c, static_cast<std::uint64_t>(std::llabs(entry.score)));
        frame[216 + c] = entry.change < 0 ? 0 : 1;
        WriteU64(frame, 220 + 8 * c, static_cast<std::uint64_t>(std::llabs(entry.change)));
        frame[244 + c] = entry.level;
    }
    return frame;
}

// The local player (seat 1) was landlord and won 60, capped to a gain of 58 after tax;
// the left player lost 30 but could pay only 20; the right player lost 30.
const std::array<Entry, 3> LandlordWins{{{1, 60, 58, 3}, {2, -30, -20, 0}, {4, -30, -30, 41}}};

Settlement Decoded(std::uint8_t currency, const std::array<Entry, 3> &entries) {
    return DecodeSettlement(SettlementFrame(500, currency, entries), 1);
}

TEST(DecodeSettlement, ReadsTheRoomBaseBigEndianAndEachEntryWithItsSign) {
    Frame frame = SettlementFrame(0x01020304u, 1, LandlordWins);
    // Entry 0's score of 60, 0x3C, sits in bytes 192 to 199; setting byte 199 gives
    // 0x010000000000003C and shows that all eight bytes are read.
    frame[192 + 7] = 0x01; // the top byte of entry 0's score
    const Settlement s = DecodeSettlement(frame, 1);
    EXPECT_EQ(s.roomBase, 0x01020304u);
    EXPECT_TRUE(s.coins);
    EXPECT_EQ(s.revealedView, (std::array<int, 2>{1, 2}));
    EXPECT_EQ(s.entries[0].score.size, 0x010000000000003Cu);
    EXPECT_FALSE(s.entries[0].score.negative);
    EXPECT_EQ(s.entries[1].view, 1);
    EXPECT_TRUE(s.entries[1].score.negative);
    EXPECT_EQ(s.entries[1].coinChange.size, 20u);
    EXPECT_EQ(s.entries[2].view, 2);
    EXPECT_EQ(s.entries[2].level, 41);
    EXPECT_EQ(s.entries[1].coinChange.Text(), "-20");
    EXPECT_EQ((SignedAmount{true, 0}).Text(), "0") << "a negative zero reads as 0";
}

TEST(DecodeSettlement, AnyCurrencyByteButOneMeansGoldBars) {
    // Only currency byte 1 decodes as coins.
    for (int currency : {0, 2, 255})
        EXPECT_FALSE(Decoded(static_cast<std::uint8_t>(currency), LandlordWins).coins) << currency;
}

TEST(DecodeSettlement, RevealedCodesStayInsideTheirOpponentsBlock) {
    Frame frame{};
    // Each opponent's block holds 20 four-byte codes from byte 16, so opponent 1's block starts at
    // 16 + 80 = 96; index 20, index -1 and opponent 2 fall outside and read 0.
    WriteU32(frame, 16 + 4 * 19, 0xAABBCCDDu);
    WriteU32(frame, 96, 0x11223344u);
    EXPECT_EQ(RevealedCode(frame, 0, 19), 0xAABBCCDDu);
    EXPECT_EQ(RevealedCode(frame, 1, 0), 0x11223344u);
    EXPECT_EQ(RevealedCode(frame, 0, 20), 0u);
    EXPECT_EQ(RevealedCode(frame, 2, 0), 0u);
    EXPECT_EQ(RevealedCode(frame, 0, -1), 0u);
}

TEST(LevelTitle, NamesLevelsOneToFortyAndNothingElse) {
    const std::pair<int, const char *> cases[] = {
        {1, "第一级"},      {9, "第九级"},    {10, "第十级"},
        {11, "第十一级"},   {19, "第十九级"}, {20, "第二十级"},
        {21, "第二十一级"}, {30, "第三十级"}, {39, "第三十九级"},
        {40, "第四十级"},   {0, ""},          {41, ""},
        {255, ""}};
    for (const auto &[level, title] : cases)
        EXPECT_EQ(LevelTitle(level), QString::fromUtf8(title)) << level;
}

TEST(PadLeft, FillsToTheWidthCountingEachChineseCharacterOnce) {
    // Width counts QChars, so each Chinese character counts once: 58金币 is 4 long and gets 9 spaces
    // to reach 13; text at or past the width is left as it is.
    EXPECT_EQ(PadLeft(QStringLiteral("58金币"), 13), QStringLiteral("         58金币"));
    EXPECT_EQ(PadLeft(QStringLiteral("12345"), 5), QStringLiteral("12345"));
    EXPECT_EQ(PadLeft(QStringLiteral("123456"), 5), QStringLiteral("123456"));
    EXPECT_EQ(PadLeft(QString(), 3), QStringLiteral("   "));
    // Hand numbers are padded to a width of 12.
    EXPECT_EQ(HandNumberLine(7), QStringLiteral("           7"));
}

QStringList Strings(std::initializer_list<const char *> lines) {
    QStringList list;
    for (const char *line : lines)
        list << QString::fromUtf8(line);
    return list;
}

// The eight lines every place's board starts with, for a room base of 500 coins and a base score
// of 20.
const QStringList Heading = Strings({"房间底金：500金币", "本局底分：20", "", "-------------------",
                                     "", "", "-------------------", ""});

struct LinesCase {
    const char *name;
    std::uint8_t currency;
    int emptiedView;
    int view;
    QStringList lines;      // after the heading
    QStringList finalLines; // list view + 4
    QString grade;
};

// Each case reads one view of LandlordWins. The winner pays tax. View 1 lost 30 but paid 20, so
// its board adds the capped line unless view 1 is the emptied view. View 2 paid the full 30. Any
// currency byte but 1 gives gold bars, whose total line is indented and whose final list holds
// only the last line. Each grade is the final amount padded to 13.
const LinesCase LinesCases[] = {
    {"WinnerInCoinsPaysTax", 1, 0, 0,
     Strings({"总分：60金币", "", "扣税：3%", "", "最终分：58金币"}),
     Strings({"", "", "", "最终分：58金币"}), QStringLiteral("         58金币")},
    {"SmallerLossIsCapped", 1, 0, 1,
     Strings({"总分：-30金币", "", "封  顶", "", "", "最终分：-20金币"}),
     Strings({"", "", "", "最终分：-20金币"}), QStringLiteral("        -20金币")},
    {"SmallerLossOfThePlaceThatWentOutIsNoCap", 1, 1, 1,
     Strings({"总分：-30金币", "", "", "", "最终分：-20金币"}),
     Strings({"", "", "", "最终分：-20金币"}), QStringLiteral("        -20金币")},
    {"FullLossIsNoCap", 1, 0, 2, Strings({"总分：-30金币", "", "", "", "最终分：-30金币"}),
     Strings({"", "", "", "最终分：-30金币"}), QStringLiteral("        -30金币")},
    {"GoldBarsWinner", 0, 0, 0, Strings({"   总分：60金条", "", "扣税：3%", "", "最终分：58金条"}),
     Strings({"最终分：58金条"}), QStringLiteral("         58金条")},
    {"GoldBarsCappedLoss", 7, 0, 1,
     Strings({"   总分：-30金条", "", "封  顶", "", "", "最终分：-20金条"}),
     Strings({"最终分：-20金条"}), QStringLiteral("        -20金条")},
};

void PrintTo(const LinesCase &c, std::ostream *os) {
    *os << c.name;
}

class SettlementLinesTest : public testing::TestWithParam<LinesCase> {};

TEST_P(SettlementLinesTest, WritesTheLinesOfEachPlaceInOrder) {
    const LinesCase &c = GetParam();
    const SettlementText text =
        SettlementLines(Decoded(c.currency, LandlordWins), 20, c.emptiedView);
    const auto v = static_cast<std::size_t>(c.view);
    EXPECT_EQ(text.lists[v], Heading + c.lines);
    EXPECT_EQ(text.lists[v + 4], c.finalLines);
    EXPECT_EQ(text.grade[v], c.grade);
    // List 3 sits between the three places' lists and their final lists, and stays empty.
    EXPECT_TRUE(text.lists[3].isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SettlementLinesTest, testing::ValuesIn(LinesCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SettlementLines, TwoEntriesForOnePlaceKeepTheBoardRowAligned) {
    // Seat 1 is named twice: the later entry decides view 0's grade, and view 1, which no entry
    // names, gets an empty one.
    const std::array<Entry, 3> twice{{{1, 60, 58}, {1, -30, -30}, {4, -30, -30}}};
    const SettlementText text = SettlementLines(Decoded(1, twice), 20, 0);
    EXPECT_EQ(text.grade[0], QStringLiteral("        -30金币"));
    EXPECT_EQ(text.grade[1], QString()) << "a place no entry names gets a blank row";
}

TEST(ApplySettlement, MovesCoinsPointsWinsAndLossesWithTheirFloors) {
    TableState state;
    const std::uint64_t points[] = {10, 5, 30};
    const std::uint64_t coins[] = {100, 15, 30};
    const std::uint32_t wins[] = {4, 1, 0};
    const std::uint32_t losses[] = {2, 1, 0};
    for (std::size_t v = 0; v < 3; ++v) {
        state.Profile[v].Points = points[v];
        state.Profile[v].Coins = coins[v];
        state.Profile[v].Wins = wins[v];
        state.Profile[v].Losses = losses[v];
    }
    // Worked through: view 0 gains 58, coins 100 to 158 and points 10 to 68. View 1 loses 20 from
    // 15 coins and 5 points, floored to 0 coins and 1 point. View 2 loses exactly 30 of 30. Wins
    // and losses follow the sign of the score, not the change, so view 2's score of 0 counts as
    // neither.
    const std::array<Entry, 3> entries{{{1, 60, 58}, {2, -30, -20}, {4, 0, -30}}};
    ApplySettlement(state, Decoded(1, entries));
    EXPECT_EQ(state.Player[0].HandScore, 60);
    EXPECT_EQ(state.Player[1].HandScore, -30);
    EXPECT_EQ(state.CoinChange[1], -20);
    EXPECT_EQ(state.Profile[0].Coins, 158u);
    EXPECT_EQ(state.Profile[0].Points, 68u);
    EXPECT_EQ(state.Profile[0].Wins, 5u);
    EXPECT_EQ(state.Profile[1].Coins, 0u) << "coins never drop below 0";
    EXPECT_EQ(state.Profile[1].Points, 1u) << "points that would drop below 0 become 1";
    EXPECT_EQ(state.Profile[1].Losses, 2u);
    EXPECT_EQ(state.Profile[2].Coins, 0u) << "exactly 0 stays 0";
    EXPECT_EQ(state.Profile[2].Points, 0u);
    EXPECT_EQ(state.Profile[2].Wins, 0u) << "a score of 0 is neither a win";
    EXPECT_EQ(state.Profile[2].Losses, 0u) << "nor a loss";
}

// Hears what the settlement plays.
struct SoundRecorder : RecordingRoles {
    QStringList effects;
    std::vector<int> musicVolumes;
    // Records each effect file and each volume instead of playing them.
    void PlayEffect(const QString &file, int) override { effects << file; }
    void SetMusicVolume(int volume) override { musicVolumes.push_back(volume); }
};

struct SettlementFixture : HandlerFixture {
    SoundRecorder sounds;
    // The same context as the fixture's, but with the recorder in one role slot so the
    // settlement's sounds land in it.
    TableContext settling{state,  connection, form,      pictures, ids,   clock, turnClock,
                          pump,   trmMovePai, keepAlive, pause,    roles, roles, roles,
                          sounds, roles,      roles,     roles,    aids};
    QTemporaryDir folder;
    // The panels keep the hand record in a file inside a temporary folder, so each test starts
    // with no history.
    SidePanels panels{form, state, pictures, folder.filePath(QStringLiteral("info.qx"))};

    SettlementFixture() {
        LayOut();
        form.show();
        // A reset table with the local player at seat 1 as landlord; each slot's Ctrl is its own
        // index so revealed cards map to card images.
        ResetTable(context);
        ClearSeats(state);
        state.Player[0].Seat = 1;
        state.BaseScore = 20;
        state.LandlordView = 0;
        const char *names[] = {"me", "left", "right"};
        for (std::size_t v = 0; v < 3; ++v) {
            state.Profile[v].NickName = QString::fromLatin1(names[v]);
            state.Profile[v].Coins = 1000;
            state.Player[v].CardCount = 0;
            for (std::size_t k = 0; k < HandRoom; ++k)
                state.Player[v].Cards[k].Ctrl = static_cast<std::int16_t>(k);
        }
    }

    void Settle(const Frame &frame) {
        // Clears the boards first so the checks see only this settlement's lines.
        panels.score().ClearResultLists();
        ShowSettlement(settling, frame, panels);
    }

    qint64 ResultPicture() const { return form.ImgWin->pixmap().cacheKey(); }
};

TEST(ShowSettlement, TheLandlordsWinShowsTheCheerfulPictureAndRestartsItsTimeout) {
    SettlementFixture f;
    // A stale tick count must go back to 0 when the win picture shows.
    f.state.WinTicks = 55;
    f.Settle(SettlementFrame(500, 1, LandlordWins));
    EXPECT_TRUE(f.form.ImgWin->isVisible());
    EXPECT_EQ(f.ResultPicture(), f.pictures.Picture(375).cacheKey());
    EXPECT_EQ(f.state.WinTicks, 0);
}

TEST(ShowSettlement, ALandlordScoreOfZeroShowsTheDejectedPicture) {
    SettlementFixture f;
    f.Settle(SettlementFrame(500, 1, {{{1, 0, 0}, {2, 0, 0}, {4, 0, 0}}}));
    EXPECT_EQ(f.ResultPicture(), f.pictures.Picture(376).cacheKey());
}

TEST(ShowSettlement, ArmsTheStartCountdownAndFreesTheStartButton) {
    SettlementFixture f;
    f.state.InHand = f.state.HandPrepared = f.state.ButtonLatch[2] = true;
    f.Settle(SettlementFrame(500, 1, LandlordWins));
    EXPECT_TRUE(f.state.TaskOn[Task::BidCountdown]);
    EXPECT_EQ(f.state.TaskTicks[Task::BidCountdown], 0);
    // The countdown starts at 15 and shows in green, the base score label hides, and the in-hand
    // flags and start-button latch clear.
    EXPECT_EQ(f.state.Countdown, 15);
    EXPECT_EQ(f.form.Number->text(), "15");
    EXPECT_EQ(f.form.Number->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_TRUE(f.form.Number->isVisible());
    EXPECT_TRUE(f.form.Time_Img->isVisible());
    EXPECT_FALSE(f.form.lblDifen->isVisible());
    EXPECT_FALSE(f.state.InHand);
    EXPECT_FALSE(f.state.HandPrepared);
    EXPECT_FALSE(f.state.ButtonLatch[2]);
    EXPECT_EQ(f.Lines(0), QStringList{QStringLiteral("请点击【继续】按钮继续游戏！")});
    EXPECT_EQ(f.Lines(1), QStringList{QStringLiteral("游戏将在15秒内开始")});
}

TEST(ShowSettlement, ASpectatorGetsTheBoardsButNoCountdown) {
    SettlementFixture f;
    f.state.IsSpectator = true;
    f.Settle(SettlementFrame(500, 1, LandlordWins));
    EXPECT_FALSE(f.state.TaskOn[Task::BidCountdown]);
    EXPECT_FALSE(f.form.Number->isVisible());
    // The heading plus the five lines of the winner's case, and one hand row in the history.
    EXPECT_EQ(f.panels.score().State[0]->count(), Heading.size() + 5);
    EXPECT_EQ(f.panels.hero().Num->count(), 1);
    EXPECT_EQ(f.Lines(1), QStringList{QStringLiteral("游戏将在15秒内开始")});
}

TEST(ShowSettlement, FillsTheBoardsLabelsAndLevels) {
    SettlementFixture f;
    f.form.Level[1]->setText(QStringLiteral("old"));
    f.form.Level[2]->setText(QStringLiteral("old"));
    f.Settle(SettlementFrame(500, 0, LandlordWins));
    Score &score = f.panels.score();
    EXPECT_TRUE(score.isVisible());
    EXPECT_EQ(score.ID[0]->text(), "me");
    EXPECT_EQ(score.ID[0]->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(score.ID[1]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(score.State[0]->item(0)->text(), QStringLiteral("房间底金：500金币"));
    EXPECT_EQ(score.State[4]->item(0)->text(), QStringLiteral("最终分：58金条"));
    // Currency byte 0 gives gold bars: 1000 + 58 = 1058 and 1000 - 20 = 980.
    EXPECT_EQ(f.form.Cash[0]->text(), QStringLiteral("1058金条"));
    EXPECT_EQ(f.form.Cash[1]->text(), QStringLiteral("980金条"));
    EXPECT_EQ(f.form.Level[0]->text(), QStringLiteral("第三级"));
    // LevelTitle gives no text for bytes 0 and 41, so those labels keep their old text.
    EXPECT_EQ(f.form.Level[1]->text(), "old") << "level byte 0";
    EXPECT_EQ(f.form.Level[2]->text(), "old") << "level byte 41";
    EXPECT_EQ(f.state.RoomBase, 500);
    EXPECT_EQ(f.state.HandNo, 1);
    Hero &hero = f.panels.hero();
    EXPECT_EQ(hero.Num->item(0)->text(), QStringLiteral("           1"));
    EXPECT_EQ(hero.Grade[2]->item(0)->text(), QStringLiteral("        -30金条"));
}

TEST(ShowSettlement, PlaysTheLocalPlayersResultAndLowersTheMusic) {
    SettlementFixture f;
    f.Settle(SettlementFrame(500, 1, LandlordWins));
    // A loss and an all-zero hand play the same effect, and the music volume is set on every
    // settlement.
    f.Settle(SettlementFrame(500, 1, {{{1, -40, -40}, {2, 20, 19}, {4, 20, 19}}}));
    f.Settle(SettlementFrame(500, 1, {{{1, 0, 0}, {2, 0, 0}, {4, 0, 0}}}));
    EXPECT_EQ(f.sounds.effects,
              (QStringList{QStringLiteral("sys121.wav"), QStringLiteral("sys150.wav"),
                           QStringLiteral("sys150.wav")}));
    EXPECT_EQ(f.sounds.musicVolumes, (std::vector<int>{3000, 3000, 3000}));
    f.state.SoundOn = false;
    f.Settle(SettlementFrame(500, 1, LandlordWins));
    EXPECT_EQ(f.sounds.effects.size(), 3) << "no effects with sound off";
}

TEST(ShowSettlement, RevealsTheOpponentsRemainingCardsFaceUp) {
    SettlementFixture f;
    // Revealed cards fill view 1's slots from PlayedSlot[0], here 13 to 15; they may land in any
    // order, so the codes are sorted before comparing.
    f.state.PlayedSlot[0] = 13;
    f.state.Player[1].CardCount = 3;
    Frame frame = SettlementFrame(500, 1, LandlordWins);
    const std::uint32_t codes[] = {0x01000601u, 0x02000D02u, 0x03000904u};
    for (std::size_t k = 0; k < 3; ++k)
        WriteU32(frame, 16 + 4 * k, codes[k]);
    f.form.shanImage[0]->show();
    f.Settle(frame);
    EXPECT_FALSE(f.form.shanImage[0]->isVisible());
    std::vector<std::uint32_t> shown;
    for (std::size_t i = 13; i < 16; ++i) {
        shown.push_back(f.state.Player[1].Cards[i].Code);
        EXPECT_TRUE(f.form.cardImage1[static_cast<std::size_t>(f.state.Player[1].Cards[i].Ctrl)]
                        ->isVisible());
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::uint32_t>{codes[0], codes[1], codes[2]}));
}

TEST(ShowSettlement, ARevealedCardPastTheHandEndsTheHandlingThere) {
    SettlementFixture f;
    // Three cards from slot 18 run past the hand, so the handler stops before numbering the hand,
    // filling the boards, arming the countdown or showing the picture.
    f.state.PlayedSlot[0] = 18;
    f.state.Player[1].CardCount = 3;
    f.Settle(SettlementFrame(500, 1, LandlordWins));
    EXPECT_EQ(f.state.HandNo, 0);
    EXPECT_EQ(f.panels.score().State[0]->count(), 0);
    EXPECT_FALSE(f.state.TaskOn[Task::BidCountdown]);
    EXPECT_FALSE(f.form.ImgWin->isVisible());
}

TEST(ShowSettlement, HandNumbersStopAtTheLargestTheyCanHold) {
    SettlementFixture f;
    // 32767, the largest 16-bit signed value, stays as it is and still pads to 12.
    f.state.HandNo = 32767;
    f.Settle(SettlementFrame(500, 1, LandlordWins));
    EXPECT_EQ(f.state.HandNo, 32767);
    EXPECT_EQ(f.panels.hero().Num->item(0)->text(), QStringLiteral("       32767"));
}

TEST(ShowSettlement, RecordsTheHandSoTheHistoryBoardCanReplayIt) {
    SettlementFixture f;
    f.Settle(SettlementFrame(500, 1, LandlordWins));
    const ScoreLists first = f.panels.score().Lists();
    f.Settle(SettlementFrame(800, 0, {{{1, -40, -40}, {2, 20, 19}, {4, 20, 19}}}));

    classIniFile file;
    file.INIFileName = f.panels.RecordPath();
    // The record keeps each hand in a section named by juNum and the hand number; count( 0 ) holds
    // list 0's line count and count( 0 )( 0 ) its first line.
    EXPECT_EQ(file.GetIniKey(QStringLiteral("juNum:1"), QStringLiteral("count( 0 )")),
              QString::number(first[0].size()));
    EXPECT_EQ(file.GetIniKey(QStringLiteral("juNum:2"), QStringLiteral("count( 0 )( 0 )")),
              QStringLiteral("房间底金：800金币"));

    f.panels.hero().Num->setCurrentRow(0);
    // Replaying hand 1 must bring back the first hand's lists, with each empty line read back as
    // one space.
    f.panels.ReplayHand(1);
    ScoreLists expected = first;
    for (QStringList &list : expected)
        list.replaceInStrings(QRegularExpression(QStringLiteral("^$")), QStringLiteral(" "));
    EXPECT_EQ(f.panels.score().Lists(), expected) << "empty lines come back as one blank";
}

TEST(ShowSettlement, TheHistoryOfATableThatEndedMakesWayForTheNextTables) {
    SettlementFixture f;
    f.Settle(SettlementFrame(500, 1, LandlordWins));
    f.Settle(SettlementFrame(600, 1, LandlordWins));
    f.state.HandNo = 0; // the table ended; the next one counts from 1 again
    f.Settle(SettlementFrame(800, 0, {{{1, -40, -40}, {2, 20, 19}, {4, 20, 19}}}));
    Hero &hero = f.panels.hero();
    // Only the new table's hand is listed, numbered 1 again.
    ASSERT_EQ(hero.Num->count(), 1);
    EXPECT_EQ(hero.Num->item(0)->text(), QStringLiteral("           1"));

    f.panels.score().ClearResultLists();
    hero.show();
    const QPoint at = hero.Num->visualItemRect(hero.Num->item(0)).center();
    // A click and then a double click on that row replay it, and the lists show the 800 hand, not
    // the earlier table's hand 1.
    QTest::mouseClick(hero.Num->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(hero.Num->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(f.panels.score().Lists()[0].value(0), QStringLiteral("房间底金：800金币"))
        << "the only row replays the hand it shows";
}

} // namespace
} // namespace drovash
