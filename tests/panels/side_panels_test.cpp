/*
 * Tests the side panels over a laid-out main form. It covers where a player's information card
 * goes, how a profile becomes the card's rows, hovering an avatar to show the card, and replaying
 * a recorded hand onto the score board. The fixture runs both layout passes, then sizes and shows
 * the form. It gives the panels a record file in a temporary folder, so a test can save a hand
 * record there and then replay it.
 */
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "display/table_layout.h"
#include "panels/information.h"
#include "panels/score.h"
#include "panels/side_panels.h"
#include "state/table_state.h"
#include "store/ini_file.h"
#include "support/mouse.h"

#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace drovash {

// Prints a QPoint as (x, y) in failure messages.
void PrintTo(const QPoint &point, std::ostream *os) {
    *os << '(' << point.x() << ", " << point.y() << ')';
}

namespace {

struct PlaceCase {
    const char *name;
    int index;
    bool smallScreen;
    QPoint place;
};

// A 1024 x 768 table window at (100, 50) whose surface starts 10 pixels in and 20 down.
const QRect Window(100, 50, 1024, 768);
const QPoint Surface(10, 20);

// Every place is offset from (110, 70), the window's corner plus the surface offset. 682 is 2 ×
// 1024 / 3 in integer division. The small-screen flag changes only the local player's height.
const PlaceCase PlaceCases[] = {
    {"LeftPlayerAtOneNinthDown", 1, false, {110, 70 + 84}},
    {"RightPlayerTwoThirdsAcross", 2, false, {110 + 682, 70 + 84}},
    {"LocalPlayerLower", 0, false, {110, 70 + 323}},
    {"LocalPlayerOnASmallScreen", 0, true, {110, 70 + 230}},
    {"RightPlayerOnASmallScreenAsOnALargeOne", 2, true, {110 + 682, 70 + 84}},
};

class PlayerCardPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlayerCardPlaceTest, SitsBesideThePlaceOfThePlayer) {
    const PlaceCase &c = GetParam();
    EXPECT_EQ(PlayerCardPlace(c.index, Window, Surface, c.smallScreen), c.place);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerCardPlaceTest, ::testing::ValuesIn(PlaceCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PlayerCardValues, ShowTheProfileRowByRow) {
    PlayerProfile profile;
    profile.NickName = QStringLiteral("<i>Lan</i>");
    profile.Male = 0;
    profile.HomePlace = QStringLiteral("杭州");
    profile.Points = 1200;
    profile.Credit = 99;
    profile.Logins = 31;
    profile.Drops = 2;
    profile.Wins = 17;
    profile.Losses = 12;
    // Name is kept with its markup, then the sex caption and home place, then points, credit,
    // logins, drops, wins and losses as decimal text.
    const std::array<QString, PlayerCardRows> expected{
        QStringLiteral("<i>Lan</i>"), QStringLiteral("女"), QStringLiteral("杭州"),
        QStringLiteral("1200"),       QStringLiteral("99"), QStringLiteral("31"),
        QStringLiteral("2"),          QStringLiteral("17"), QStringLiteral("12")};
    EXPECT_EQ(PlayerCardValues(profile), expected);
    // Setting Male to 3 switches row 1 to the other caption.
    profile.Male = 3;
    EXPECT_EQ(PlayerCardValues(profile)[1], QStringLiteral("男"));
}

struct PanelsFixture {
    QTemporaryDir folder;
    TableState state;
    MainForm form;
    PictureCache pictures;
    PictureIds ids = InitPictureIds(true);
    // Members are built in declaration order, so folder exists before its path is taken; each
    // fixture starts with no hand records.
    SidePanels panels{form, state, pictures, folder.filePath(QStringLiteral("info.qx"))};

    PanelsFixture() {
        // Both layout passes run before the form is placed and shown, which gives Pic1, the
        // avatars and the frames their places.
        LayoutSurface(form, Units{}, pictures);
        LayoutFirstPass(form, Units{}, pictures, ids);
        form.setGeometry(100, 50, 1024, 768);
        form.show();
    }

    // Origin of the surface picture in form coordinates; card places are measured from it.
    QPoint Surface() const { return form.Pic1->mapTo(&form, QPoint()); }
};

TEST(AvatarHover, RestingOnTheRightPlayerShowsTheirCardTwoThirdsAcross) {
    PanelsFixture f;
    f.state.Profile[2].NickName = QStringLiteral("right");
    f.state.Profile[2].Wins = 8;
    testing::MouseMoveOver(f.form.Tou[2]);
    Information &card = f.panels.information();
    ASSERT_TRUE(card.isVisible());
    const QPoint surface = f.Surface();
    // 0.11 of the table down would cover the player's video frame and its
    // bar of buttons: the card stands just below the frame.
    const PictureBox *frame = f.form.ImgKuang[2];
    // Drawn on the table window, in its coordinates.
    EXPECT_EQ(card.parentWidget(), &f.form);
    // Worked: the card's y is the bottom of the right player's frame, which must lie below
    // surface.y() + 84, and its x is surface.x() + 682.
    const int belowFrame = frame->mapTo(&f.form, QPoint(0, frame->height())).y();
    EXPECT_GT(belowFrame, surface.y() + 84);
    EXPECT_EQ(card.pos(), QPoint(surface.x() + 2 * 1024 / 3, belowFrame));
    EXPECT_EQ(card.Inf[0]->text(), QStringLiteral("right"));
    EXPECT_EQ(card.Inf[7]->text(), QStringLiteral("8"));
    EXPECT_EQ(card.Inf[0]->textFormat(), Qt::PlainText);
}

TEST(AvatarHover, AnEmptySeatShowsNothing) {
    PanelsFixture f;
    // Seat 1's profile has no name, so hovering its avatar shows no card.
    testing::MouseMoveOver(f.form.Tou[1]);
    EXPECT_FALSE(f.panels.information().isVisible());
}

TEST(AvatarHover, ACardAlreadyShowingStaysWhereItIs) {
    PanelsFixture f;
    f.state.Profile[1].NickName = QStringLiteral("left");
    f.state.Profile[2].NickName = QStringLiteral("right");
    testing::MouseMoveOver(f.form.Tou[1]);
    // The second hover neither moves the card nor refills its rows.
    const QPoint first = f.panels.information().pos();
    testing::MouseMoveOver(f.form.Tou[2]);
    EXPECT_EQ(f.panels.information().pos(), first);
    EXPECT_EQ(f.panels.information().Inf[0]->text(), QStringLiteral("left"));
}

TEST(ReplayHand, ShowsTheRecordedHandOnTheScoreBoardCentredOnTheTable) {
    PanelsFixture f;
    ScoreLists recorded;
    recorded[0] << QStringLiteral("房间底金：500金币") << QString()
                << QStringLiteral("总分：60金币");
    recorded[4] << QStringLiteral("最终分：58金币");
    classIniFile file;
    file.INIFileName = f.panels.RecordPath();
    // Hand 3's lists go into the panels' own record file, the one ReplayHand reads.
    SaveHandRecord(file, 3, recorded);

    Score &score = f.panels.score();
    // These stale lines in list 0 must be replaced by the replay, not added to.
    score.State[0]->addItems({QStringLiteral("stale"), QStringLiteral("stale"),
                              QStringLiteral("stale"), QStringLiteral("stale")});
    f.panels.ReplayHand(3);
    EXPECT_TRUE(score.isVisible());
    EXPECT_EQ(score.parentWidget(), &f.form) << "drawn on the table window";
    // Centred in the 1024 x 768 form: ((1024 - 500) / 2, (768 - 450) / 2) = (262, 159).
    EXPECT_EQ(score.pos(), QPoint((1024 - 500) / 2, (768 - 450) / 2));
    ScoreLists expected = recorded;
    // An empty recorded line comes back as a single space.
    expected[0][1] = QStringLiteral(" ");
    EXPECT_EQ(score.Lists(), expected);
}

TEST(ReplayHand, AHandWithoutARecordLeavesTheBoardAsItWas) {
    PanelsFixture f;
    f.panels.score().State[0]->addItem(QStringLiteral("last hand"));
    // Hand 9 has no record, so the board keeps its one line.
    f.panels.ReplayHand(9);
    EXPECT_EQ(f.panels.score().State[0]->count(), 1);
}

} // namespace
} // namespace drovash
