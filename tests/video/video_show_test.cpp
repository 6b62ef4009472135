// The video pane: it paints the newest frame scaled into itself, keeps its picture through a bad
// frame, and reports clicks and the pointer with its index, from real mouse events.

#include "pictures.h"
#include "support/mouse.h"
#include "video/frame_codec.h"
#include "video/video_show.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::Near;

QByteArray Frame(QColor left, QColor right) {
    QImage picture(kFrameWidth, kFrameHeight, QImage::Format_RGB32);
    picture.fill(left);
    QPainter(&picture).fillRect(kFrameWidth / 2, 0, kFrameWidth / 2, kFrameHeight, right);
    return EncodeFrame(picture);
}

struct Pane {
    VideoShow show{2};
    Pane() {
        show.resize(160, 60);
        show.show();
    }
    QColor At(int x, int y) { return show.grab().toImage().pixelColor(x, y); }
};

TEST(VideoShow, PaintsTheNewestFrameScaledIntoThePane) {
    Pane p;
    EXPECT_TRUE(Near(p.At(80, 30), Qt::black)) << "black before the first frame";
    p.show.DrawFrame(Frame(Qt::red, Qt::blue));
    EXPECT_TRUE(Near(p.At(20, 30), Qt::red));
    EXPECT_TRUE(Near(p.At(140, 30), Qt::blue));
    p.show.DrawFrame(Frame(Qt::green, Qt::green));
    EXPECT_TRUE(Near(p.At(20, 30), Qt::green));
}

TEST(VideoShow, ABadFrameKeepsThePicture) {
    Pane p;
    p.show.DrawFrame(Frame(Qt::red, Qt::red));
    p.show.DrawFrame(QByteArray("not a frame"));
    EXPECT_TRUE(Near(p.At(80, 30), Qt::red));
}

TEST(VideoShow, KeepingTheAspectLeavesBarsAtTheSides) {
    Pane p;
    p.show.DrawFrame(Frame(Qt::red, Qt::red));
    p.show.SetKeepAspect(true);
    p.show.SetSmooth(true);
    // 4:3 in 160 x 60 is 80 x 60 in the middle.
    EXPECT_TRUE(Near(p.At(5, 30), Qt::black));
    EXPECT_TRUE(Near(p.At(80, 30), Qt::red));
}

TEST(VideoShow, ClicksAndPointerCarryThePanesIndex) {
    Pane p;
    QSignalSpy clicked(&p.show, &VideoShow::PaneClicked);
    QSignalSpy moved(&p.show, &VideoShow::PaneMouseMoved);
    QTest::mouseClick(&p.show, Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseClick(&p.show, Qt::RightButton, {}, QPoint(30, 30));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 2);
    testing::MouseMoveOver(&p.show);
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved[0][0].toInt(), 2);
}

} // namespace
} // namespace drovash
