#include "video/video_places.h"

#include <array>

namespace drovash {

namespace {

constexpr double IconSize = 16;
constexpr double IconStep = 18;
// The gilt frames ImgKuang(1) and ImgKuang(2) stand at these lefts, 3 from
// the top, 126 x 105; their clear middle starts 6 inside.
constexpr std::array<double, 3> FrameLeft{0, 0, 685};
constexpr double FrameTop = 3;
constexpr double FrameInset = 6;
constexpr double BackWidth = 114;
constexpr double BackHeight = 93;
constexpr double PaneWidth = 100;
constexpr double PaneHeight = 75;
// The local camera covers Tou(0) at (10, 666), 85 wide; its bar is a column
// to its right.
constexpr QRectF LocalBack{10, 666, 85, 77};
constexpr double LocalBarLeft = 97;

constexpr std::array<std::optional<VideoButton>, VideoCommands> Commands{{
    VideoButton{0, VideoCommand::Album},
    VideoButton{0, VideoCommand::Enlarge},
    VideoButton{0, VideoCommand::Photo},
    VideoButton{0, VideoCommand::MusicBox},
    VideoButton{1, VideoCommand::ClosePane},
    VideoButton{1, VideoCommand::Enlarge},
    VideoButton{1, VideoCommand::Photo},
    std::nullopt,
    VideoButton{2, VideoCommand::ClosePane},
    VideoButton{2, VideoCommand::Enlarge},
    VideoButton{2, VideoCommand::Photo},
    VideoButton{0, VideoCommand::CameraSwitch},
}};

// A command's position in its bar: the local bar counts down from the top,
// an opponent's bar from the right (close rightmost).
int PlaceInBar(int index) {
    if (index == CameraSwitchCommand)
        return 4;
    return index < 4 ? index : (index - 4) % 4;
}

} // namespace

std::optional<VideoButton> VideoCommandAt(int index) {
    if (index < 0 || index >= VideoCommands)
        return std::nullopt;
    return Commands[static_cast<std::size_t>(index)];
}

QRectF PaneBackPlace(int view) {
    if (view == 0)
        return LocalBack;
    const double left = FrameLeft[static_cast<std::size_t>(view == 2 ? 2 : 1)] + FrameInset;
    return {left, FrameTop + FrameInset, BackWidth, BackHeight};
}

QRectF PanePlace(int view) {
    if (view == 0)
        return LocalBack;
    const QRectF back = PaneBackPlace(view);
    return {back.left() + (BackWidth - PaneWidth) / 2, back.top(), PaneWidth, PaneHeight};
}

QRectF VideoCommandPlace(int index) {
    const auto button = VideoCommandAt(index);
    if (!button)
        return {};
    const int place = PlaceInBar(index);
    if (button->view == 0)
        return {LocalBarLeft, LocalBack.top() + place * (IconSize + 4), IconSize, IconSize};
    const QRectF back = PaneBackPlace(button->view);
    return {back.right() - 2 - IconSize - place * IconStep, back.bottom() - IconSize - 1, IconSize,
            IconSize};
}

QRectF ReopenPlace(int view) {
    // Beside Tou(1) (7, 15, 70 wide) and Tou(2) (693, 15, 70 wide).
    return {view == 2 ? 766.0 : 80.0, 15, IconSize, IconSize};
}

int VideoCommandPicture(VideoCommand command, bool hover) {
    if (command == VideoCommand::CameraSwitch)
        command = VideoCommand::Photo;
    return 520 + static_cast<int>(command) + (hover ? 5 : 0);
}

QString VideoCommandName(VideoCommand command) {
    switch (command) {
    case VideoCommand::Album:
        return QStringLiteral("像册");
    case VideoCommand::Enlarge:
        return QStringLiteral("放大");
    case VideoCommand::Photo:
        return QStringLiteral("拍照");
    case VideoCommand::MusicBox:
        return QStringLiteral("音乐盒");
    case VideoCommand::CameraSwitch:
        return QStringLiteral("摄像头");
    case VideoCommand::ClosePane:
        break;
    }
    return {};
}

} // namespace drovash
