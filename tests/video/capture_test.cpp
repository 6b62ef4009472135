// The cameras: the test pattern films frames as its timer is stepped, each in its player's
// colour; the switches and the setting shape what comes out; a machine without a camera answers
// non-zero at once, one that fails or stays silent answers non-zero later; the factory picks the
// source it is told.

#include "pictures.h"
#include "state/clock.h"
#include "support/mouse.h"
#include "video/camera_capture.h"
#include "video/camera_plugin_loader.h"
#include "video/capture_factory.h"
#include "video/frame_codec.h"
#include "video/test_pattern.h"
#include "video/test_pattern_capture.h"
#include "video/video_show.h"

#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace drovash {
namespace {

using testing::Near;

// A point in the pattern's colour band.
const QPoint kInColourBand(160, kPatternColourRows / 2);

// A pattern camera for "alice" with no given colour, on a manual clock, with a spy recording every
// FrameCaptured emission.
struct PatternCamera {
    ManualClock clock;
    TestPatternCapture camera{QStringLiteral("alice"), QColor(), clock, true};
    QSignalSpy frames{&camera, &VideoCapture::FrameCaptured};

    // Advances the clock a tenth of a second, fires the frame timer by hand and returns the newest
    // frame sent so far, or an empty array when none has been sent; if this step sent nothing, the
    // returned frame is an earlier one.
    QByteArray Step() {
        clock.Advance(0.1);
        camera.FrameTimer().Fire();
        return frames.isEmpty() ? QByteArray() : frames.last().at(0).toByteArray();
    }
};

TEST(TestPatternCapture, OpensAndFilmsAFrameAtEachStep) {
    PatternCamera p;
    // Firing the timer before OpenCapture must send nothing.
    p.Step();
    EXPECT_EQ(p.frames.size(), 0) << "nothing before opening";
    EXPECT_EQ(p.camera.OpenCapture(), 0);
    EXPECT_EQ(p.frames.size(), 0) << "the first frame comes with the timer";
    const QByteArray first = p.Step();
    const QByteArray second = p.Step();
    ASSERT_EQ(p.frames.size(), 2);
    EXPECT_NE(first, second) << "the bars and the clock move";
    // After StopCapture a further step adds no frame, so the count stays at the two already sent.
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

    // Open, then close before any step: the later step must neither emit Opened a second time nor
    // leave the camera opening.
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
    // kInColourBand lies in the colour band, which must be near the colour PatternColour derives
    // from the name.
    EXPECT_TRUE(Near(picture.pixelColor(kInColourBand), PatternColour(QStringLiteral("alice"))));
}

TEST(TestPatternCapture, AGivenColourWinsOverTheName) {
    ManualClock clock;
    // A valid colour passed in must decide the band's colour instead of the name "bob".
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
    // The first check shows the same name always gives the same colour; the second, with a
    // tolerance of 40 passed to Near, needs alice's and bob's colours to differ by more than that.
    EXPECT_FALSE(Near(alice, PatternColour(QStringLiteral("bob")), 40));
}

TEST(TestPatternCapture, SwitchesAndSetting) {
    PatternCamera p;
    p.camera.OpenCapture();
    const qsizetype normal = p.Step().size();

    // Setting 1 must give a smaller frame than the default and setting 3 a larger one, measured on
    // consecutive steps of the same moving pattern.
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

    // ResetCapture must bring the setting back to 2 and leave the frame timer stopped.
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
    // The preview covers 160 x 120 of the table; point (80, 20) lies inside it, where the given
    // red must show after one frame.
    preview->setGeometry(0, 0, 160, 120);
    table.show();
    QSignalSpy moved(&camera, &VideoCapture::MouseMoved);

    camera.OpenCapture();
    camera.FrameTimer().Fire();
    const QImage shown = preview->grab().toImage();
    EXPECT_TRUE(Near(shown.pixelColor(80, 20), QColor(200, 0, 0)));

    // A single pointer move over the preview must emit exactly one MouseMoved from the camera.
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
    // Between the two fired frames only the mirror switch changes: the grabbed preview must be the
    // plain one flipped left to right, while both sent frames must be byte for byte equal.
    camera.SetMirrored(true);
    camera.FrameTimer().Fire();
    const QImage mirrored = preview->grab().toImage();
    EXPECT_NE(mirrored, plain);
    EXPECT_EQ(mirrored, plain.mirrored(true, false));
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[0][0], frames[1][0]) << "the frames sent are not mirrored";
}

// A camera device the test films with by hand.
struct FakeDevice final : CameraDevice {
    // present is what Start returns, so clearing it makes the device report no camera; starts,
    // stops and closes count the calls the capture makes.
    bool present = true;
    int starts = 0, stops = 0, closes = 0;
    Handlers handlers;

    bool Start(Handlers given) override {
        ++starts;
        handlers = std::move(given);
        return present;
    }
    void Stop() override { ++stops; }
    void Close() override { ++closes; }

    // One picture filmed; true when the capture wanted it.
    bool Film(QColor colour) {
        // When the capture's wanted handler declines, no picture is built or handed over, which
        // lets tests observe the pacing and stop decisions directly.
        if (!handlers.wanted())
            return false;
        QImage picture(kFrameWidth, kFrameHeight, QImage::Format_RGB32);
        picture.fill(colour);
        handlers.picture(picture);
        return true;
    }
};

struct DeviceCamera {
    // The body runs after every member is built, so device already points at the owned FakeDevice
    // when present is set.
    explicit DeviceCamera(bool present = true) { device->present = present; }
    // device keeps a plain pointer to the FakeDevice after the factory moves owned out, so tests
    // can still film through it and read its counters.
    std::unique_ptr<FakeDevice> owned = std::make_unique<FakeDevice>();
    FakeDevice *device = owned.get();
    ManualClock clock;
    int made = 0;
    // The factory counts its calls in made and hands over owned; owned is empty after the first
    // call, so a second call would return an empty pointer.
    CameraCapture camera{clock, [this] {
                             ++made;
                             return std::move(owned);
                         }};
    QSignalSpy opened{&camera, &VideoCapture::Opened};
    QSignalSpy frames{&camera, &VideoCapture::FrameCaptured};
};

TEST(CameraCapture, WithoutACameraOrItsPluginOpeningAnswersNonZeroAtOnce) {
    ManualClock clock;
    // A factory returning an empty pointer stands for a machine without the camera plugin.
    CameraCapture noPlugin(clock, [] { return std::unique_ptr<CameraDevice>(); });
    EXPECT_EQ(noPlugin.OpenCapture(), CameraCapture::kNoCamera);
    EXPECT_FALSE(noPlugin.IsOpening());

    DeviceCamera noCamera(false);
    EXPECT_EQ(noCamera.camera.OpenCapture(), CameraCapture::kNoCamera);
    EXPECT_FALSE(noCamera.camera.IsOpening());
    // Plugged in later: the next opening asks the same device again.
    noCamera.device->present = true;
    // made stays 1 while starts reaches 2: the capture kept the device from the failed first try
    // and called Start on it again instead of asking the factory anew.
    EXPECT_EQ(noCamera.camera.OpenCapture(), 0);
    EXPECT_EQ(noCamera.made, 1);
    EXPECT_EQ(noCamera.device->starts, 2);

    // The real plugin is not beside a test program.
    CameraCapture missing(clock,
                          [] { return LoadCameraDevice(QStringLiteral("/nonexistent.so")); });
    EXPECT_EQ(missing.OpenCapture(), CameraCapture::kNoCamera);
}

TEST(CameraCapture, TheFirstPictureAnswersTheOpeningAndFramesThenGoAtTheirPace) {
    DeviceCamera c;
    ASSERT_EQ(c.camera.OpenCapture(), 0);
    EXPECT_TRUE(c.camera.IsOpening());
    // The first picture answers the opening with 0 and is sent as a frame in the same call, ending
    // the opening.
    EXPECT_TRUE(c.device->Film(Qt::red));
    ASSERT_EQ(c.opened.size(), 1);
    EXPECT_EQ(c.opened.at(0).at(0).toInt(), 0);
    EXPECT_EQ(c.frames.size(), 1);

    // At the same moment the next picture is not even converted; a tenth of a second on it is.
    EXPECT_FALSE(c.device->Film(Qt::green));
    c.clock.Advance(0.1);
    EXPECT_TRUE(c.device->Film(Qt::green));
    EXPECT_EQ(c.frames.size(), 2);

    // StopCapture calls the device's Stop once and does not emit Opened again.
    c.camera.StopCapture();
    c.clock.Advance(1.0);
    EXPECT_FALSE(c.device->Film(Qt::blue)) << "a stopped camera's pictures go nowhere";
    EXPECT_EQ(c.device->stops, 1);
    EXPECT_EQ(c.opened.size(), 1);
}

TEST(CameraCapture, ACameraThatFailsOrStaysSilentWhileOpeningIsLetGoAndAnswersNonZero) {
    DeviceCamera failing;
    ASSERT_EQ(failing.camera.OpenCapture(), 0);
    // A failure reported while opening answers kSilentCamera, closes the device once, and from
    // then on wanted() declines pictures.
    failing.device->handlers.failed();
    ASSERT_EQ(failing.opened.size(), 1);
    EXPECT_EQ(failing.opened.at(0).at(0).toInt(), CameraCapture::kSilentCamera);
    EXPECT_EQ(failing.device->closes, 1);
    EXPECT_FALSE(failing.device->Film(Qt::red));
    failing.device->handlers.failed(); // a late second report answers nothing
    EXPECT_EQ(failing.opened.size(), 1);

    ManualClock clock;
    auto silent = std::make_unique<FakeDevice>();
    FakeDevice *device = silent.get();
    CameraCapture camera(
        clock, [&silent] { return std::move(silent); }, nullptr, 20);
    QSignalSpy opened(&camera, &VideoCapture::Opened);
    ASSERT_EQ(camera.OpenCapture(), 0);
    ASSERT_TRUE(opened.wait(5000)); // the opening's deadline
    EXPECT_EQ(opened.at(0).at(0).toInt(), CameraCapture::kSilentCamera);
    EXPECT_FALSE(device->Film(Qt::red));
}

struct SourceCase {
    const char *text;
    CaptureSource source;
};

TEST(CaptureFactory, TheTestPatternOnlyWhenAskedFor) {
    // Only "test-pattern", with surrounding whitespace ignored, picks the pattern; other case, a
    // prefix or the empty string all fall back to Camera.
    const std::vector<SourceCase> cases{{"test-pattern", CaptureSource::TestPattern},
                                        {" test-pattern\n", CaptureSource::TestPattern},
                                        {"", CaptureSource::Camera},
                                        {"camera", CaptureSource::Camera},
                                        {"Test-Pattern", CaptureSource::Camera},
                                        {"test", CaptureSource::Camera}};
    for (const SourceCase &c : cases)
        EXPECT_EQ(ParseCaptureSource(QString::fromLatin1(c.text)), c.source) << c.text;

    ManualClock clock;
    // The made capture's type is checked with dynamic_cast; a default-built settings value must
    // give a CameraCapture.
    EXPECT_TRUE(dynamic_cast<TestPatternCapture *>(
        MakeCapture({CaptureSource::TestPattern, QStringLiteral("x"), {}, true}, clock).get()));
    EXPECT_TRUE(dynamic_cast<CameraCapture *>(MakeCapture({}, clock).get()));
}

} // namespace
} // namespace drovash
