// The frame on the wire: what goes in comes out at 320 x 240, bad bytes give no picture, and a
// camera picture fits the budget of ten frames a second within 200 KB/s.

#include "pictures.h"
#include "video/frame_codec.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

#include <random>

namespace drovash {
namespace {

using testing::CameraLikePicture;
using testing::Near;

TEST(FrameCodec, RoundTripKeepsThePicture) {
    const QImage picture = CameraLikePicture();
    const QImage back = DecodeFrame(EncodeFrame(picture));
    ASSERT_EQ(back.size(), QSize(kFrameWidth, kFrameHeight));
    for (const QPoint at : {QPoint(160, 120), QPoint(300, 40), QPoint(10, 10)})
        EXPECT_TRUE(Near(back.pixelColor(at), picture.pixelColor(at))) << at.x() << "," << at.y();
}

// Each test runs in a process of its own, so the image plugins mapped at the
// end are the ones a frame's way out and back loaded.
TEST(FrameCodec, AFrameLoadsTheJpegPluginAndNoOtherImagePlugin) {
    ASSERT_FALSE(DecodeFrame(EncodeFrame(CameraLikePicture())).isNull());
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString plugin = QString::fromUtf8(line.mid(line.lastIndexOf('/') + 1));
        if (line.contains("/imageformats/") && !plugins.contains(plugin))
            plugins << plugin;
    }
    EXPECT_EQ(plugins.join(u' ').toStdString(), "libqjpeg.so");
}

TEST(FrameCodec, OtherSizesFillTheFrameFromTheMiddle) {
    // 640 x 360 is wider than 4:3: the sides are cut, the middle keeps its colour.
    QImage wide(640, 360, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QPainter(&wide).fillRect(0, 0, 80, 360, Qt::blue);
    const QImage back = DecodeFrame(EncodeFrame(wide));
    ASSERT_EQ(back.size(), QSize(kFrameWidth, kFrameHeight));
    EXPECT_TRUE(Near(back.pixelColor(2, 120), Qt::red));
}

TEST(FrameCodec, CameraPictureStaysWithinTheBudget) {
    // Ten frames a second within 200 KB/s: at most 20 KB a frame, whatever the scene's noise.
    // Noise filmed at the frame size itself, which no scaling smooths away, up to a dim room's.
    for (const int noise : {6, 20}) {
        const QByteArray frame = EncodeFrame(CameraLikePicture(320, 240, 1, noise));
        EXPECT_LE(frame.size(), 20 * 1024) << "noise " << noise;
        EXPECT_GT(frame.size(), 1024) << "noise " << noise;
    }
}

QByteArray PngClaiming(quint32 width, quint32 height) {
    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "PNG");
    // The IHDR chunk's width and height sit at bytes 16..23.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    return png;
}

QByteArray Jpeg(const QImage &picture, int quality) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", quality);
    return jpeg;
}

QByteArray JpegOfSize(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    return Jpeg(picture, 10);
}

QByteArray JpegClaiming(int width, int height) {
    // The start-of-frame header after the 0xFFC0 marker: length, precision, height, width.
    QByteArray jpeg = JpegOfSize(16, 16);
    const qsizetype sof = jpeg.indexOf("\xFF\xC0");
    jpeg[sof + 5] = static_cast<char>(height >> 8);
    jpeg[sof + 6] = static_cast<char>(height);
    jpeg[sof + 7] = static_cast<char>(width >> 8);
    jpeg[sof + 8] = static_cast<char>(width);
    return jpeg;
}

QByteArray RandomBytes(int size) {
    std::mt19937 random(11);
    QByteArray bytes(size, '\0');
    for (char &b : bytes)
        b = static_cast<char>(random());
    return bytes;
}

QImage NoisePicture(int width, int height) {
    std::mt19937 random(5);
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, static_cast<QRgb>(random()) | 0xff000000u);
    return picture;
}

struct BadFrame {
    const char *name;
    QByteArray bytes;
};

TEST(FrameCodec, BadBytesGiveNoPicture) {
    const QByteArray good = EncodeFrame(CameraLikePicture());
    // A sound JPEG of a frame's size, but too many bytes for one: noise at the highest quality.
    const QByteArray oversized = Jpeg(NoisePicture(kFrameWidth, kFrameHeight), 100);
    ASSERT_GT(oversized.size(), kMaxFrameBytes);
    const std::vector<BadFrame> cases{
        {"empty", {}},
        {"only the start marker", QByteArray("\xFF\xD8", 2)},
        {"truncated to half", good.left(good.size() / 2)},
        {"truncated by its end marker", good.left(good.size() - 2)},
        {"random bytes", RandomBytes(4000)},
        {"random bytes between JPEG markers",
         QByteArray("\xFF\xD8", 2) + RandomBytes(4000) + QByteArray("\xFF\xD9", 2)},
        {"png claiming 100000 x 100000", PngClaiming(100000, 100000)},
        {"png of sane size", PngClaiming(4, 4)},
        {"jpeg claiming 60000 x 60000", JpegClaiming(60000, 60000)},
        {"jpeg larger than a frame", JpegOfSize(1600, 1200)},
        {"jpeg of another size than a frame", JpegOfSize(640, 480)},
        {"jpeg smaller than a frame", JpegOfSize(160, 120)},
        {"over the byte limit", oversized},
    };
    for (const BadFrame &c : cases)
        EXPECT_TRUE(DecodeFrame(c.bytes).isNull()) << c.name;
}

TEST(FrameCodec, CaptureFormatBlock) {
    const QByteArray block = EncodeCaptureFormat({320, 240, kJpegCodec, 10});
    EXPECT_EQ(block, QByteArray("DVF1\x01\x40\x00\xF0\x01\x0A", 10));
    const auto format = DecodeCaptureFormat(block);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->width, 320);
    EXPECT_EQ(format->height, 240);
    EXPECT_EQ(format->codec, 1);
    EXPECT_EQ(format->framesPerSecond, 10);
    EXPECT_FALSE(DecodeCaptureFormat(block.left(9)));
    EXPECT_FALSE(DecodeCaptureFormat(QByteArray("DVF2") + block.mid(4)));
}

} // namespace
} // namespace drovash
