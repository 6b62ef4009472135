// The enlarged video windows on both screens: their sizes, places, backgrounds and command images
// at opening and after each size step, closing and reopening, frames in the pane, and dragging,
// all from real clicks on real windows offscreen.

#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "pictures.h"
#include "video/frame_codec.h"
#include "video/video_show.h"
#include "video/zoom_window.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>

namespace drovash {
namespace {

// These are indices into form.ImgCmd; the test of the opening checks that index 2 is the image
// named ImgCmd2.
constexpr std::size_t Close = 0, Larger = 1, Smaller = 2;

// One screen variant: unit scales both axes, and the picture ids of the small and large
// backgrounds follow the medium one.
struct Screen {
    float unit;
    int firstBackground; // the medium window's; small and large follow
};

// The test is parameterised over two screens and all three ZoomWindow values, which gives six
// cases named by CaseName.
class ZoomWindowTest : public ::testing::TestWithParam<std::tuple<Screen, ZoomWindow>> {
protected:
    const Screen screen = std::get<0>(GetParam());
    const ZoomWindow which = std::get<1>(GetParam());
    // The same unit is used for width and height, unlike the uneven case in the geometry test.
    const Units units{screen.unit, screen.unit};
    // This is the rectangle given to Open and to ZoomPlace; it is off the origin so the placement
    // is checked against it.
    const QRect table{120, 40, 1024, 768};
    // owner is declared before form, so it is built first and outlives the form it parents.
    QWidget owner;
    PictureCache pictures;
    ZoomWindowForm form{which, pictures, units, &owner};

    // The table window the enlarged window is drawn on.
    void SetUp() override {
        // 1400 x 900 holds the table rectangle, since 120 + 1024 = 1144 and 40 + 768 = 808.
        owner.resize(1400, 900);
        owner.show();
    }

    // Clicks the centre of a command image; a left click unless told otherwise.
    void Click(std::size_t command, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(form.ImgCmd[command], button);
    }

    // Medium uses firstBackground, small uses it + 1 and large uses it + 2. On the small screen
    // the small window's background is 543 + 1 = 544.
    int Background(ZoomSize size) const {
        return screen.firstBackground + (size == ZoomSize::Small   ? 1
                                         : size == ZoomSize::Large ? 2
                                                                   : 0);
    }

    // Compares every visible part of the form with the pure layout for that size. opening chooses
    // the opening layout rather than the stepped one.
    void ExpectLayout(ZoomSize size, bool opening) {
        const ZoomLayout layout = ZoomGeometry(size, opening, units);
        EXPECT_EQ(form.Size(), size);
        EXPECT_EQ(form.size(), layout.window);
        EXPECT_EQ(form.pos(), ZoomPlace(which, size, table, layout.window));
        EXPECT_EQ(form.Pane().geometry(), layout.pane);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(form.ImgCmd[i]->geometry(), layout.commands[i]) << "command " << i;
            EXPECT_TRUE(form.ImgCmd[i]->isVisible()) << "command " << i;
        }
        EXPECT_EQ(form.BackgroundId(), Background(size));
        // The background picture already has the window's size; beside the pane it shows as is.
        const QPoint beside(1, form.height() / 2);
        // The pixel is read from the cached picture rather than a fixed colour, so the check holds
        // for any background id.
        EXPECT_EQ(form.grab().toImage().pixelColor(beside),
                  pictures.Picture(Background(size)).toImage().pixelColor(beside));
    }
};

TEST_P(ZoomWindowTest, OpensAtTheMediumOpeningSizeBesideTheTable) {
    // Open shows the form as a child of owner rather than as a top-level window.
    form.Open(table);
    EXPECT_TRUE(form.IsOpen());
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.isWindow()) << "drawn on the table window";
    EXPECT_EQ(form.parentWidget(), &owner);
    // The pane is found by its object name. Its index equals the ZoomWindow value, and that index
    // is what its click and pointer signals carry.
    EXPECT_EQ(form.findChild<VideoShow *>(QStringLiteral("vshow1")), &form.Pane());
    EXPECT_EQ(form.Pane().Index(), static_cast<int>(which));
    EXPECT_EQ(form.ImgCmd[Smaller]->objectName(), QStringLiteral("ImgCmd2"));
    ExpectLayout(ZoomSize::Medium, true);
}

TEST_P(ZoomWindowTest, LargerStepsUpToLargeAndStopsThere) {
    form.Open(table);
    QSignalSpy changed(&form, &ZoomWindowForm::SizeChanged);
    // A right click on Larger is ignored and emits nothing.
    Click(Larger, Qt::RightButton);
    EXPECT_EQ(changed.size(), 0) << "only a left click steps";
    Click(Larger);
    ExpectLayout(ZoomSize::Large, false);
    ASSERT_EQ(changed.size(), 1);
    // SizeChanged carries which window stepped, as the int value of ZoomWindow.
    EXPECT_EQ(changed[0][0].toInt(), static_cast<int>(which));

    // After a hand drag, a step at the end of the range emits nothing and does not lay the window
    // out again.
    form.move(5, 5); // the player dragged it
    Click(Larger);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(form.Size(), ZoomSize::Large);
    EXPECT_EQ(form.pos(), QPoint(5, 5)) << "at the end of the range nothing moves";
}

TEST_P(ZoomWindowTest, SmallerStepsDownToSmallAndStopsThere) {
    form.Open(table);
    QSignalSpy changed(&form, &ZoomWindowForm::SizeChanged);
    Click(Smaller);
    ExpectLayout(ZoomSize::Small, false);
    // These extra clicks at Small emit nothing; the three signals counted at the end are for
    // Small, Medium and Large.
    Click(Smaller);
    Click(Smaller);
    EXPECT_EQ(changed.size(), 1);
    ExpectLayout(ZoomSize::Small, false);
    Click(Larger);
    ExpectLayout(ZoomSize::Medium, false);
    Click(Larger);
    ExpectLayout(ZoomSize::Large, false);
    EXPECT_EQ(changed.size(), 3);
}

TEST_P(ZoomWindowTest, StepsPlaceTheWindowByTheLatestTableFrame) {
    // The form opens on a different rectangle. FollowTable gives a callback that is read on each
    // step, so the step places the window by table and not by the rectangle given to Open.
    form.Open(QRect(0, 0, 800, 600));
    form.FollowTable([this] { return table; });
    Click(Smaller);
    ExpectLayout(ZoomSize::Small, false);
}

TEST_P(ZoomWindowTest, CloseUnloadsAndAReopenStartsFresh) {
    form.Open(table);
    // A frame and a size step come before Close, so the reopen below shows that both are reset.
    form.ShowFrame(EncodeFrame(testing::CameraLikePicture()));
    Click(Larger);
    Click(Close);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.IsOpen());
    // Reopening returns to the medium opening layout with an empty pane.
    form.Open(table);
    ExpectLayout(ZoomSize::Medium, true);
    EXPECT_FALSE(form.Pane().HasPicture()) << "no picture of the stream shown before";
}

TEST_P(ZoomWindowTest, OpeningAnOpenWindowStartsItFresh) {
    form.Open(table);
    Click(Smaller);
    form.ShowFrame(EncodeFrame(testing::CameraLikePicture()));
    // Open on a window that is already open resets it the same way as a close and reopen would.
    form.Open(table);
    ExpectLayout(ZoomSize::Medium, true);
    EXPECT_FALSE(form.Pane().HasPicture());
}

TEST_P(ZoomWindowTest, AShownFrameFillsThePane) {
    form.Open(table);
    // A frame of one colour, so the pane's centre must be red after scaling; Near allows for the
    // codec's rounding.
    QImage red(kFrameWidth, kFrameHeight, QImage::Format_RGB32);
    red.fill(Qt::red);
    form.ShowFrame(EncodeFrame(red));
    VideoShow &pane = form.Pane();
    EXPECT_TRUE(pane.HasPicture());
    EXPECT_TRUE(pane.isVisible());
    const QImage shown = pane.grab().toImage();
    EXPECT_TRUE(testing::Near(shown.pixelColor(shown.rect().center()), Qt::red));
}

TEST_P(ZoomWindowTest, ALeftPressOnTheBackgroundDragsTheWindowInsideTheTable) {
    // The window is drawn on the table window, which hands each press to the control under the
    // pointer.
    QWindow *window = owner.windowHandle();
    // Mouse events below go to the owner's native window, which must be exposed before it will
    // hand them on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Opening within owner.rect() makes the owner's own area the bounds the drag is kept inside.
    form.Open(owner.rect());
    const QPoint background(2, 2); // above the pane's left edge at every size
    // Points are mapped into owner coordinates and sent to its window, so the owner dispatches
    // each press to whichever child is under the pointer.
    const auto drag = [&](Qt::MouseButton button, QPoint from, QPoint by) {
        const QPoint at = form.mapTo(&owner, from);
        QTest::mousePress(window, button, {}, at);
        QTest::mouseMove(window, at + by);
        QTest::mouseRelease(window, button, {}, at + by);
    };
    const QPoint start = form.pos();
    drag(Qt::RightButton, background, {30, 20});
    EXPECT_EQ(form.pos(), start) << "a right press";
    // A left click on the Smaller image steps the size instead of starting a drag.
    QTest::mouseClick(window, Qt::LeftButton, {},
                      form.mapTo(&owner, form.ImgCmd[Smaller]->geometry().center()));
    ASSERT_EQ(form.Size(), ZoomSize::Small) << "the command image took the press";
    const QPoint small = form.pos();
    // A left press on the pane does not drag; only the background does.
    drag(Qt::LeftButton, form.Pane().geometry().center(), {30, 20});
    EXPECT_EQ(form.pos(), small) << "a press on the pane";

    drag(Qt::LeftButton, background, {30, 20});
    EXPECT_EQ(form.pos(), small + QPoint(30, 20));
    // A far drag is clamped: x stops at 0, and y stops at the owner's height minus the form's
    // height.
    drag(Qt::LeftButton, background, {-3000, 3000});
    EXPECT_EQ(form.pos(), QPoint(0, owner.height() - form.height())) << "kept inside the table";
}

// Names each case as screen then window, for example SmallScreenLeft; a unit below 1 marks the
// small screen.
std::string CaseName(const ::testing::TestParamInfo<ZoomWindowTest::ParamType> &info) {
    const auto &[screen, which] = info.param;
    const std::array<const char *, 3> windows{"Local", "Left", "Right"};
    return std::string(screen.unit < 1 ? "SmallScreen" : "LargeScreen") +
           windows[static_cast<std::size_t>(which)];
}

// The medium backgrounds are 540 at full scale and 543 at 0.78125; together with the three windows
// this gives six cases.
INSTANTIATE_TEST_SUITE_P(
    BothScreensAllWindows, ZoomWindowTest,
    ::testing::Combine(::testing::Values(Screen{1.0f, 540}, Screen{0.78125f, 543}),
                       ::testing::Values(ZoomWindow::Local, ZoomWindow::Left, ZoomWindow::Right)),
    CaseName);

} // namespace
} // namespace drovash
