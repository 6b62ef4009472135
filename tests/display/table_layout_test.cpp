/*
 * Checks where the layout passes put single controls on the form for a given screen, and which
 * faces they start with. Each parameterised case picks one control with an accessor. It compares
 * that control's geometry after LayoutSurface, LayoutFirstPass and LayoutSecondPass have run in
 * that order, at the screen's units and with picture ids chosen for those units. Two further tests
 * check the first pass's starting faces, and check that skins decoded ahead give the same surface
 * as skins decoded during layout.
 */
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"
#include "display/screen_metrics.h"
#include "display/table_layout.h"

#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <functional>

namespace drovash {
namespace {

// control is called on a freshly laid-out form, so a case can name any member, array elements
// included.
struct Placement {
    const char *name;
    QSize screen;
    std::function<QWidget *(MainForm &)> control;
    QRect expected;
};

void PrintTo(const Placement &c, std::ostream *os) {
    *os << c.name;
}

class TableLayout : public testing::TestWithParam<Placement> {};

TEST_P(TableLayout, PlacesAtTheDesignPositionTimesTheScale) {
    const Placement &c = GetParam();
    const TableGeometry geometry = TableGeometryForScreen(c.screen);
    const Units units{geometry.UnitX, geometry.UnitY};
    MainForm form;
    PictureCache pictures;
    // The picture mode follows the horizontal unit, so the small screen lays out with the small
    // picture set.
    const PictureIds ids = InitPictureIds(LargePictureMode(units.x));
    LayoutSurface(form, units, pictures);
    LayoutFirstPass(form, units, pictures, ids);
    LayoutSecondPass(form, units, pictures, ids);
    EXPECT_EQ(c.control(form)->geometry(), c.expected);
}

const QSize Large{1280, 1024};
const QSize Exact{1024, 768};
const QSize Small{800, 600};

// Large and Exact give the same rectangle for Tou[0]: at unit 1 the surface's offset inside a
// larger window does not enter the control's geometry. At the small scale sizes round too, 85 and
// 84 becoming 66.40625 and 65.625 and both 66. SortButtonKeepsInsideTheTable ends at 952 + 62 =
// 1014, inside the 1024-wide surface.
INSTANTIATE_TEST_SUITE_P(
    Screens, TableLayout,
    testing::Values(
        Placement{
            "LocalAvatarLarge", Large, [](MainForm &f) { return f.Tou[0]; }, {10, 666, 85, 84}},
        Placement{
            "LocalAvatarExact", Exact, [](MainForm &f) { return f.Tou[0]; }, {10, 666, 85, 84}},
        // 7.8125, 520.3125 at the small scale, whole pixels on screen.
        Placement{
            "LocalAvatarSmall", Small, [](MainForm &f) { return f.Tou[0]; }, {8, 520, 66, 66}},
        Placement{
            "RightAvatarSmall", Small, [](MainForm &f) { return f.Tou[2]; }, {541, 12, 55, 48}},
        Placement{
            "LastTableButton", Large, [](MainForm &f) { return f.AnNiu[8]; }, {858, 731, 60, 30}},
        Placement{
            "SendButtonSmall", Small, [](MainForm &f) { return f.AnNiu[0]; }, {448, 570, 39, 23}},
        Placement{"ThirdPlayButton",
                  Large,
                  [](MainForm &f) { return f.Operation[2]; },
                  {556, 470, 60, 40}},
        Placement{"PlayButtonSmall",
                  Small,
                  [](MainForm &f) { return f.Operation[0]; },
                  {313, 367, 56, 38}},
        Placement{"SortButtonKeepsInsideTheTable",
                  Large,
                  [](MainForm &f) { return f.Operation[3]; },
                  {952, 629, 62, 25}},
        Placement{"RestoreButtonSmall",
                  Small,
                  [](MainForm &f) { return f.Operation[5]; },
                  {744, 451, 48, 20}},
        Placement{
            "NoBidButton", Large, [](MainForm &f) { return f.btnJiaofen[3]; }, {576, 470, 60, 40}},
        Placement{"LastBottomCard",
                  Large,
                  [](MainForm &f) { return f.imgDipai[3]; },
                  {598, 110, 75, 100}},
        Placement{
            "RightFan", Large, [](MainForm &f) { return f.shanImage[1]; }, {750, 110, 200, 200}},
        Placement{"SecondMessageLine",
                  Large,
                  [](MainForm &f) { return f.Sysmsg[1]; },
                  {309, 712, 312, 18}},
        Placement{"SecondMessageLineSmall",
                  Small,
                  [](MainForm &f) { return f.Sysmsg[1]; },
                  {241, 559, 244, 17}},
        Placement{"ChatBoxSmall", Small, [](MainForm &f) { return f.Chat; }, {244, 578, 195, 17}},
        Placement{
            "BottomStrip", Large, [](MainForm &f) { return f.imgDilan; }, {0, 651, 1024, 117}}),
    [](const auto &param) { return std::string(param.param.name); });

TEST(TableLayoutFaces, ButtonsStartInTheirNormalFacesAndTheStartButtonInItsStartFace) {
    MainForm form;
    PictureCache pictures;
    const PictureIds ids = InitPictureIds(true);
    // Only the first pass runs, without a surface, and it already sets faces: AnNiu[3] gets
    // AnNiuPicId[8] and AnNiu[2] gets [4]. AnNiu[0] only has to show something.
    LayoutFirstPass(form, Units{}, pictures, ids);
    EXPECT_EQ(form.AnNiu[3]->pixmap().cacheKey(), pictures.Picture(ids.AnNiuPicId[8]).cacheKey());
    EXPECT_EQ(form.AnNiu[2]->pixmap().cacheKey(), pictures.Picture(ids.AnNiuPicId[4]).cacheKey());
    EXPECT_FALSE(form.AnNiu[0]->pixmap().isNull());
}

TEST(TableSurface, SkinsDecodedAheadAreTheOnesLaidOutAndAreDecodedOnce) {
    for (const QSize screen : {Large, Small}) {
        const TableGeometry geometry = TableGeometryForScreen(screen);
        const Units units{geometry.UnitX, geometry.UnitY};
        const SurfaceSkins skins = SurfaceSkinsFor(units);

        MainForm ahead, plain;
        PictureCache aheadPictures, plainPictures;
        // One cache decodes the three skins SurfaceSkinsFor names before layout, and the other
        // decodes during it. The shown images must match pixel for pixel at both scales.
        aheadPictures.DecodeAhead({skins.table, skins.top, skins.bottom});
        LayoutSurface(ahead, units, aheadPictures);
        LayoutSurface(plain, units, plainPictures);

        for (auto box : {&MainForm::Pic1, &MainForm::imgDinglan, &MainForm::imgDilan}) {
            const QPixmap shown = (ahead.*box)->pixmap();
            ASSERT_FALSE(shown.isNull()) << screen.width();
            EXPECT_EQ(shown.toImage(), (plain.*box)->pixmap().toImage()) << screen.width();
        }
        // Equal cache keys show the top strip holds the very pixmap decoded ahead, not a second
        // decode of the same skin.
        EXPECT_EQ(aheadPictures.Skin(skins.top).cacheKey(), ahead.imgDinglan->pixmap().cacheKey());
    }
}

} // namespace
} // namespace drovash
