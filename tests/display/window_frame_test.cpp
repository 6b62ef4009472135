// The table window's own frame: the pieces of the skin picture on windows of
// each screen size, the frame as painted, and the title buttons' faces under
// real mouse events.

#include "display/frame_geometry.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/screen_metrics.h"
#include "display/window_frame.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace drovash {
namespace {

// Both title buttons get this size in the parameterised cases; the cut-and-place test gives
// minimise 20 wide to tell the two apart.
const QSize Button(22, 16); // the close and minimise pictures

// The window size, framedWidth and framedHeight from TableGeometryForScreen go into
// FrameGeometryFor. The case lists the expected target rectangles and whether a title bar is
// placed.
struct FrameCase {
    const char *name;
    QSize screen;
    std::vector<QRect> targets; // the painted pieces, in painting order
    bool titleBar;
};

void PrintTo(const FrameCase &c, std::ostream *os) {
    *os << c.name;
}

class FrameOnScreen : public testing::TestWithParam<FrameCase> {};

// Targets are compared as a sequence, so the same rectangles painted in another order fail.
TEST_P(FrameOnScreen, PaintsOnlyTheDirectionsTheScreenHasRoomFor) {
    const FrameCase &c = GetParam();
    const TableGeometry table = TableGeometryForScreen(c.screen);
    const FrameGeometry g = FrameGeometryFor(table.window.size(), table.framedWidth,
                                             table.framedHeight, Button, Button);
    std::vector<QRect> targets;
    for (const FramePiece &piece : g.pieces)
        targets.push_back(piece.target);
    EXPECT_EQ(targets, c.targets);
    EXPECT_EQ(g.titleBar, c.titleBar);
    // Nothing painted lies under the table surface.
    for (const QRect &target : targets)
        EXPECT_FALSE(target.intersects(table.surface)) << target.x() << "," << target.y();
}

// Large frames all round: corners 8 by 20 above and 8 by 8 below, with bands 1024 long and sides
// 768 high. Laptop keeps the corner columns but drops both bands, its sides 768 - 20 - 8 = 740
// high. Narrow keeps only the bands, 1000 - 16 = 984 long. Small paints nothing.
INSTANTIATE_TEST_SUITE_P(
    Screens, FrameOnScreen,
    testing::Values(FrameCase{"Large",
                              {1280, 1024},
                              {{0, 0, 8, 20},
                               {8, 0, 1024, 20},
                               {1032, 0, 8, 20},
                               {0, 20, 8, 768},
                               {1032, 20, 8, 768},
                               {0, 788, 8, 8},
                               {8, 788, 1024, 8},
                               {1032, 788, 8, 8}},
                              true},
                    // As high as the screen: the table reaches the top, only the sides show.
                    FrameCase{"Laptop",
                              {1366, 768},
                              {{0, 0, 8, 20},
                               {1032, 0, 8, 20},
                               {0, 20, 8, 740},
                               {1032, 20, 8, 740},
                               {0, 760, 8, 8},
                               {1032, 760, 8, 8}},
                              false},
                    // As wide as the screen: top and bottom bands only, with the title bar.
                    FrameCase{"Narrow",
                              {1000, 1024},
                              {{0, 0, 8, 20},
                               {8, 0, 984, 20},
                               {992, 0, 8, 20},
                               {0, 788, 8, 8},
                               {8, 788, 984, 8},
                               {992, 788, 8, 8}},
                              true},
                    FrameCase{"Small", {800, 600}, {}, false}),
    [](const auto &param) { return std::string(param.param.name); });

// Sources cut a skin whose right pieces start at x 38 and bottom ones at y 212, with 8-wide and
// 192-high middle slices. Close sits at 1040 - 5 - 22 = 1013, and minimise 2 left of it by its own
// width, 1013 - 2 - 20 = 991. The drag strip runs from the icon's right edge, 3 + 16 = 19, to 991,
// so it is 972 wide.
TEST(FrameGeometry, CutsTheSkinAndPlacesTheTitleBarFromTheRightEdge) {
    const FrameGeometry g = FrameGeometryFor({1040, 796}, true, true, Button, QSize(20, 16));
    const std::vector<QRect> expected = {{0, 0, 8, 20},   {8, 0, 8, 20},    {38, 0, 8, 20},
                                         {0, 20, 8, 192}, {38, 20, 8, 192}, {0, 212, 8, 8},
                                         {8, 212, 8, 8},  {38, 212, 8, 8}};
    ASSERT_EQ(g.pieces.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(g.pieces[i].source, expected[i]) << i;
    EXPECT_EQ(g.close, QRect(1013, 2, 22, 16));
    EXPECT_EQ(g.minimise, QRect(991, 2, 20, 16)) << "placed by its own width";
    EXPECT_EQ(g.dragStrip, QRect(19, 0, 972, 19)) << "from the icon to the minimise button";
    EXPECT_EQ(g.icon, QRect(3, 3, 16, 16));
    EXPECT_EQ(g.caption, QPoint(20, 2));
}

// Members build in declaration order, so the form and cache exist before WindowFrame takes them,
// and the cache gets the test's pixel ratio. The form is sized like the Large window, with Pic1 on
// its surface and the frame painted with title bar, before it is shown.
struct FramedForm {
    MainForm form;
    PictureCache pictures;
    WindowFrame frame{form, pictures};

    explicit FramedForm(qreal ratio = 1.0) : pictures(ratio) {
        form.resize(1040, 796);
        form.Pic1->setGeometry(8, 20, 1024, 768);
        frame.PaintFrame(true, true);
        form.show();
        // The pointer reaches a window once it is on the screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // A face counts as shown only when the button holds the very pixmap the cache gives for that
    // skin name.
    bool Shows(PictureBox *button, const char *face) {
        return button->pixmap().cacheKey() == pictures.Skin(face).cacheKey();
    }
};

TEST(WindowFrame, PaintsTheSkinOneToOneInTheCornersAtEitherPixelRatio) {
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        FramedForm f(ratio);
        f.frame.PaintFrame(true, false); // the corners without the title bar over them
        const QImage skin = f.pictures.Skin("frame").toImage();
        ASSERT_EQ(skin.devicePixelRatio(), ratio) << "the sharp twin at ratio 2";
        QImage painted(f.form.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        painted.setDevicePixelRatio(ratio);
        f.form.render(&painted);
        const int w = painted.width();
        const int h = painted.height();
        // At ratio 2 the image is 2080 by 1592 device pixels and each corner 16 by 40, so a
        // scaled-up ratio-1 skin would fail the pixel compare. The top corners are compared whole,
        // and the bottom right one only on its last row.
        const int corner = static_cast<int>(8 * ratio);
        for (int y = 0; y < static_cast<int>(20 * ratio); ++y)
            for (int x = 0; x < corner; ++x) {
                ASSERT_EQ(painted.pixel(x, y), skin.pixel(x, y)) << x << "," << y;
                ASSERT_EQ(painted.pixel(w - corner + x, y),
                          skin.pixel(skin.width() - corner + x, y))
                    << x << "," << y;
            }
        for (int x = 0; x < corner; ++x)
            ASSERT_EQ(painted.pixel(w - corner + x, h - 1),
                      skin.pixel(skin.width() - corner + x, skin.height() - 1))
                << x;
    }
}

TEST(WindowFrame, TitleBarFollowsTheWindowTitleAndShowsTheIcon) {
    MainForm form;
    PictureCache pictures;
    WindowFrame frame(form, pictures);
    QPixmap icon(32, 32);
    icon.fill(Qt::red);
    form.setWindowIcon(QIcon(icon));
    form.resize(1040, 796);
    frame.PaintFrame(true, true);
    // The title is set after PaintFrame, yet the caption follows it and shows the markup as plain
    // characters in white. The 32 by 32 icon's box is 16 by 16 at (3, 3).
    form.setWindowTitle(QStringLiteral("Drovash - <b>新手房</b>"));
    EXPECT_EQ(form.lcaption->text(), QStringLiteral("Drovash - <b>新手房</b>"));
    EXPECT_EQ(form.lcaption->textFormat(), Qt::PlainText);
    EXPECT_EQ(form.lcaption->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_FALSE(form.imgIcon->isHidden());
    EXPECT_EQ(form.imgIcon->geometry(), QRect(3, 3, 16, 16));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(WindowFrame, ButtonsLightUpUnderThePointerAndGoBackOverTheFrame) {
    FramedForm f;
    MainForm &form = f.form;
    EXPECT_TRUE(f.Shows(form.ImgClose, "close_normal"));
    QTest::mouseMove(form.ImgClose);
    EXPECT_TRUE(f.Shows(form.ImgClose, "close_hover"));
    EXPECT_FALSE(f.frame.ButtonsNormal);
    // Straight on to its neighbour: one button lit at a time until the frame is crossed.
    QTest::mouseMove(form.ImgMin);
    EXPECT_TRUE(f.Shows(form.ImgMin, "min_normal"));
    // ButtonsNormal is false while a face is lit. A move over the frame, here x 3 on the left
    // side, puts close back and sets it true.
    QTest::mouseMove(&form, QPoint(3, 400));
    EXPECT_TRUE(f.Shows(form.ImgClose, "close_normal"));
    EXPECT_TRUE(f.frame.ButtonsNormal);

    QTest::mouseMove(form.ImgMin);
    EXPECT_TRUE(f.Shows(form.ImgMin, "min_hover"));
    // Press and release switch min between pressed and hover while the pointer stays on it; moving
    // onto the drag strip returns it to normal.
    QTest::mousePress(form.ImgMin, Qt::LeftButton);
    EXPECT_TRUE(f.Shows(form.ImgMin, "min_pressed"));
    QTest::mouseRelease(form.ImgMin, Qt::LeftButton);
    EXPECT_TRUE(f.Shows(form.ImgMin, "min_hover"));
    QTest::mouseMove(form.LbMove);
    EXPECT_TRUE(f.Shows(form.ImgMin, "min_normal")) << "the drag strip puts it back";
}

TEST(WindowFrame, APressedButtonLeftBehindStaysPressedUntilTheStripOrFrameIsCrossed) {
    for (const bool overStrip : {true, false}) {
        SCOPED_TRACE(overStrip ? "strip" : "frame");
        FramedForm f;
        MainForm &form = f.form;
        QTest::mouseMove(form.ImgClose);
        QTest::mousePress(form.ImgClose, Qt::LeftButton);
        // The held button keeps the pointer: its moves and the release go to
        // the button, here off to its left.
        const QPoint away(-200, 8);
        QTest::mouseMove(form.ImgClose, away);
        QTest::mouseRelease(form.ImgClose, Qt::LeftButton, {}, away);
        // Released away from the button, close keeps its pressed face. Either crossing resets it:
        // the strip at (100, 5), or the right frame side at x 1036, between 1032 and 1040.
        EXPECT_TRUE(f.Shows(form.ImgClose, "close_pressed"));
        if (overStrip)
            QTest::mouseMove(form.LbMove, QPoint(100, 5));
        else
            QTest::mouseMove(&form, QPoint(1036, 400));
        EXPECT_TRUE(f.Shows(form.ImgClose, "close_normal"));
        EXPECT_TRUE(f.frame.ButtonsNormal);
    }
}

} // namespace
} // namespace drovash
