/*
 * Turns pictures into fixed-size JPEG frames and back, and writes and reads the capture format
 * block. Encoding fits the picture to the frame size first. Decoding rejects frames by byte size
 * and markers before the JPEG handler reads the header size, and only then decodes the pixels.
 */
#include "video/frame_codec.h"

#include "display/picture_file.h"

#include <QBuffer>
#include <QImageReader>

namespace drovash {

namespace {

constexpr char kMagic[] = "DVF1";
constexpr int kMagicSize = 4;
constexpr int kFormatSize = 10;
// Enough for the largest picture we accept (1280 x 960 x 4 bytes), in megabytes.
constexpr int kAllocationLimitMb = 8;

// The value is written big-endian: 320 becomes 0x01 then 0x40.
void PutU16(QByteArray &out, int value) {
    out.append(static_cast<char>((value >> 8) & 0xFF));
    out.append(static_cast<char>(value & 0xFF));
}

int U16At(const QByteArray &in, int at) {
    return (static_cast<unsigned char>(in[at]) << 8) | static_cast<unsigned char>(in[at + 1]);
}

} // namespace

QImage FitToFrame(const QImage &picture) {
    if (picture.isNull())
        return {};
    const QSize frame(kFrameWidth, kFrameHeight);
    if (picture.size() == frame)
        return picture;
    // Scaling by expanding covers the frame, and the crop keeps the middle: a 400 by 240 picture
    // is not resized and loses 40 pixels on each side.
    const QImage scaled =
        picture.scaled(frame, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - kFrameWidth) / 2, (scaled.height() - kFrameHeight) / 2,
                       kFrameWidth, kFrameHeight);
}

QByteArray EncodeFrame(const QImage &picture, int quality) {
    const QImage fitted = FitToFrame(picture);
    if (fitted.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const std::unique_ptr<QImageIOHandler> writer = JpegHandler(&buffer);
    if (!writer)
        return {};
    writer->setOption(QImageIOHandler::Quality, quality);
    // Converting to RGB32 drops any alpha before writing.
    if (!writer->write(fitted.convertToFormat(QImage::Format_RGB32)))
        return {};
    return bytes;
}

QImage DecodeFrame(const QByteArray &frame) {
    // A whole frame starts with the JPEG start marker and ends with its end marker; the JPEG
    // reader would paint a cut-off frame grey instead of failing.
    if (frame.size() > kMaxFrameBytes || !frame.startsWith("\xFF\xD8") ||
        !frame.endsWith("\xFF\xD9"))
        return {};
    // The reader works on a copy because QBuffer needs a modifiable byte array.
    QByteArray copy = frame;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // Only the JPEG reader may look at peer bytes, whatever they claim to be.
    const std::unique_ptr<QImageIOHandler> reader = JpegHandler(&buffer);
    if (!reader || !reader->canRead())
        return {};
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    // The size comes from the JPEG header, so a wrong-size frame is rejected before its pixels are
    // decoded.
    if (reader->option(QImageIOHandler::Size).toSize() != QSize(kFrameWidth, kFrameHeight))
        return {};
    QImage picture;
    if (!reader->read(&picture))
        return {};
    return picture;
}

QByteArray EncodeCaptureFormat(const FrameFormat &format) {
    QByteArray block(kMagic, kMagicSize);
    PutU16(block, format.width);
    PutU16(block, format.height);
    block.append(static_cast<char>(format.codec));
    block.append(static_cast<char>(format.framesPerSecond));
    return block;
}

std::optional<FrameFormat> DecodeCaptureFormat(const QByteArray &block) {
    // Bytes after the first ten are ignored, and width, height and codec are returned unchecked.
    if (block.size() < kFormatSize || !block.startsWith(QByteArray(kMagic, kMagicSize)))
        return std::nullopt;
    FrameFormat format;
    format.width = U16At(block, 4);
    format.height = U16At(block, 6);
    format.codec = static_cast<unsigned char>(block[8]);
    format.framesPerSecond = static_cast<unsigned char>(block[9]);
    return format;
}

} // namespace drovash
