// The cameras: the test pattern films frames as its timer is stepped, each in its player's
// colour; the switches and the setting shape what comes out; a machine without a camera answers
// non-zero at once; the factory picks the source it is told.

#include "pictures.h"
#include "state/clock.h"
#include "support/mouse.h"
#include "video/camera_capture.h"
#include "video/capture_factory.h"
#include "video/frame_codec.h"
#include "video/test_pattern.h"
#include "video/test_pattern_capture.h"
#include "video/video_show.h"

#include <QCameraDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::Near;

// A point in the pattern's colour band.
const QPoint kInColourBand(160, kPatternColourRows / 2);

struct PatternCamera {
    ManualClock clock;
    TestPatternCapture camera{QStringLiteral("alice"), QColor(), clock, true};
    QSignalSpy frames{&camera, &VideoCapture::FrameCaptured};

    QByteArray Step() {
        clock.Advance(0.1);
        camera.FrameTimer().Fire();
        return frames.isEmpty() ? QByteArray() : frames.last().at(0).toByteArray();
    }
};

TEST(TestPatternCapture, OpensAndFilmsAFrameAtEachStep) {
    PatternCamera p;
    p.Step();
    EXPECT_EQ(p.frames.size(), 0) << "nothing before opening";
    EXPECT_EQ(p.camera.OpenCapture(), 0);
    EXPECT_EQ(p.frames.size(), 0) << "the first frame comes with the timer";
    const QByteArray first = p.Step();
    const QByteArray second = p.Step();
    ASSERT_EQ(p.frames.size(), 2);
    EXPECT_NE(first, second) << "the bars and the clock move";
    p.camera.StopCapture();
    p.Step();
    EXPECT_EQ(p.frames.size(), 2);
}

// Opening answers later, like a camera: once, with the first picture; a camera closed while
// opening never answers.
TEST(TestPatternCapture, OpeningIsAnsweredByTheFirstPictureOnce) {
    PatternCamera p;
    QSignalSpy opened(&p.camera, &VideoCapture::Opened);
    ASSERT_EQ(p.camera.OpenCapture(), 0);
    EXPECT_TRUE(p.camera.IsOpening());
    EXPECT_TRUE(opened.isEmpty()) << "nothing is answered before a picture";
    p.Step();
    p.Step();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0).at(0).toInt(), 0);
    EXPECT_FALSE(p.camera.IsOpening());

    p.camera.OpenCapture();
    p.camera.CloseCapture();
    p.Step();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_FALSE(p.camera.IsOpening());
}

TEST(TestPatternCapture, FramesAreFullSizeInThePlayersColour) {
    PatternCamera p;
    p.camera.OpenCapture();
    const QImage picture = DecodeFrame(p.Step());
    ASSERT_EQ(picture.size(), QSize(kFrameWidth, kFrameHeight));
    EXPECT_TRUE(Near(picture.pixelColor(kInColourBand), PatternColour(QStringLiteral("alice"))));
}

TEST(TestPatternCapture, AGivenColourWinsOverTheName) {
    ManualClock clock;
    TestPatternCapture camera(QStringLiteral("bob"), QColor(0, 200, 0), clock, true);
    QSignalSpy frames(&camera, &VideoCapture::FrameCaptured);
    camera.OpenCapture();
    camera.FrameTimer().Fire();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_TRUE(
        Near(DecodeFrame(frames[0][0].toByteArray()).pixelColor(kInColourBand), QColor(0, 200, 0)));
}

TEST(TestPattern, NamesGetTheirOwnColours) {
    const QColor alice = PatternColour(QStringLiteral("alice"));
    EXPECT_EQ(alice, PatternColour(QStringLiteral("alice")));
    EXPECT_FALSE(Near(alice, PatternColour(QStringLiteral("bob")), 40));
}

TEST(TestPatternCapture, SwitchesAndSetting) {
    PatternCamera p;
    p.camera.OpenCapture();
    const qsizetype normal = p.Step().size();

    p.camera.SetCaptureSetting(1);
    const qsizetype low = p.Step().size();
    p.camera.SetCaptureSetting(3);
    const qsizetype high = p.Step().size();
    EXPECT_LT(low, normal);
    EXPECT_GT(high, normal);

    // The stream switch off: the preview still shows, nothing goes out.
    p.camera.SetStreamOn(false);
    const qsizetype sent = p.frames.size();
    p.Step();
    EXPECT_EQ(p.frames.size(), sent);
    EXPECT_TRUE(p.camera.Preview()->HasPicture());

    p.camera.ResetCapture();
    EXPECT_EQ(p.camera.CaptureSetting(), 2);
    EXPECT_FALSE(p.camera.FrameTimer().IsActive());
}

TEST(TestPatternCapture, PreviewShowsTheFramesAndReportsThePointer) {
    QWidget table;
    table.resize(400, 300);
    ManualClock clock;
    TestPatternCapture camera(QStringLiteral("alice"), QColor(200, 0, 0), clock, true, &table);
    VideoShow *preview = camera.Preview();
    ASSERT_EQ(preview->parentWidget(), &table);
    preview->setGeometry(0, 0, 160, 120);
    table.show();
    QSignalSpy moved(&camera, &VideoCapture::MouseMoved);

    camera.OpenCapture();
    camera.FrameTimer().Fire();
    const QImage shown = preview->grab().toImage();
    EXPECT_TRUE(Near(shown.pixelColor(80, 20), QColor(200, 0, 0)));

    testing::MouseMoveOver(preview);
    EXPECT_EQ(moved.size(), 1);
}

TEST(TestPatternCapture, TheMirrorSwitchFlipsOnlyThePreview) {
    ManualClock clock;
    TestPatternCapture camera(QStringLiteral("alice"), QColor(), clock, true);
    QSignalSpy frames(&camera, &VideoCapture::FrameCaptured);
    VideoShow *preview = camera.Preview();
    preview->resize(kFrameWidth, kFrameHeight);
    preview->show();
    camera.OpenCapture();
    camera.FrameTimer().Fire();
    const QImage plain = preview->grab().toImage();
    camera.SetMirrored(true);
    camera.FrameTimer().Fire();
    const QImage mirrored = preview->grab().toImage();
    EXPECT_NE(mirrored, plain);
    EXPECT_EQ(mirrored, plain.mirrored(true, false));
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[0][0], frames[1][0]) << "the frames sent are not mirrored";
}

TEST(CameraCapture, NoCameraAnswersNonZeroAtOnce) {
    if (!QMediaDevices::videoInputs().isEmpty())
        GTEST_SKIP() << "this machine has a camera";
    SteadyClock clock;
    CameraCapture camera(clock);
    QSignalSpy frames(&camera, &VideoCapture::FrameCaptured);
    QElapsedTimer took;
    took.start();
    EXPECT_NE(camera.OpenCapture(), 0);
    EXPECT_LT(took.elapsed(), 2500);
    EXPECT_EQ(frames.size(), 0);
    camera.StopCapture();
    camera.CloseCapture();
}

struct SourceCase {
    const char *text;
    CaptureSource source;
};

TEST(CaptureFactory, TheTestPatternOnlyWhenAskedFor) {
    const std::vector<SourceCase> cases{{"test-pattern", CaptureSource::TestPattern},
                                        {" test-pattern\n", CaptureSource::TestPattern},
                                        {"", CaptureSource::Camera},
                                        {"camera", CaptureSource::Camera},
                                        {"Test-Pattern", CaptureSource::Camera},
                                        {"test", CaptureSource::Camera}};
    for (const SourceCase &c : cases)
        EXPECT_EQ(ParseCaptureSource(QString::fromLatin1(c.text)), c.source) << c.text;

    ManualClock clock;
    EXPECT_TRUE(dynamic_cast<TestPatternCapture *>(
        MakeCapture({CaptureSource::TestPattern, QStringLiteral("x"), {}, true}, clock).get()));
    EXPECT_TRUE(dynamic_cast<CameraCapture *>(MakeCapture({}, clock).get()));
}

} // namespace
} // namespace drovash
