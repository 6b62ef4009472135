#pragma once
// The video frame on the wire and in memory.
//
// A frame is one baseline JPEG picture of exactly 320 x 240 pixels: the bytes of the JPEG file
// from its start marker to its end marker and nothing else. Pictures of another size are scaled to
// fill 320 x 240 (the middle is kept when the aspect differs). At the normal quality a camera
// picture costs about 6 to 15 KB, so ten frames a second stay well under 200 KB/s per peer.
//
// The capture format block tells a peer what the frames are. It is 10 bytes:
//   0..3  "DVF1" (magic and version)
//   4..5  width, big-endian (320)
//   6..7  height, big-endian (240)
//   8     codec id: 1 = JPEG
//   9     frames per second the sender aims at (10)
//
// Decoding takes only what a sender makes: frames over kMaxFrameBytes (several times what a
// 320 x 240 picture costs at the highest quality step), pictures of any other size, cut-off
// frames and anything that is not JPEG give a null picture.

#include <QByteArray>
#include <QImage>

#include <optional>

namespace drovash {

inline constexpr int kFrameWidth = 320;
inline constexpr int kFrameHeight = 240;
inline constexpr int kFramesPerSecond = 10;
inline constexpr int kNormalQuality = 60;
inline constexpr int kMaxFrameBytes = 64 * 1024;
inline constexpr char kJpegCodec = 1;

// The picture as a frame: scaled to 320 x 240 and compressed at the given JPEG quality (0..100).
// A null picture gives an empty frame.
QByteArray EncodeFrame(const QImage &picture, int quality = kNormalQuality);

// The picture of a frame; a null picture for anything that is not a 320 x 240 JPEG picture within
// the byte limit.
QImage DecodeFrame(const QByteArray &frame);

// The picture scaled to fill 320 x 240, cropped to the middle where the aspect differs.
QImage FitToFrame(const QImage &picture);

struct FrameFormat {
    int width = 0;
    int height = 0;
    int codec = 0;
    int framesPerSecond = 0;
};

QByteArray EncodeCaptureFormat(const FrameFormat &format);
// The format in a block, or nothing when the block is short or its magic is wrong.
std::optional<FrameFormat> DecodeCaptureFormat(const QByteArray &block);

} // namespace drovash
