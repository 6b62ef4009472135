#pragma once
// Where the video controls stand on the table surface, in design units (the
// 1024 x 768 table): the opponents' panes inside their gilt frames with a bar
// of command images under each picture, the local bar beside the camera, and
// the reopen buttons beside the opponents' pictures.

#include <QRectF>
#include <QString>

#include <optional>

namespace drovash {

// The command images of the pane bars, ImCmd(0..11). 7 has no image; 11, the camera switch,
// stands at the foot of the local bar.
inline constexpr int VideoCommands = 12;
inline constexpr int CameraSwitchCommand = 11;

enum class VideoCommand { Album, Enlarge, Photo, MusicBox, ClosePane, CameraSwitch };

struct VideoButton {
    int view; // 0 the local camera, 1 left, 2 right
    VideoCommand command;
};

// What ImCmd(index) does and for which pane; empty for 7 and outside 0..11.
std::optional<VideoButton> VideoCommandAt(int index);

// The backing box behind a pane (PicLocal); view 0 is the camera's own.
QRectF PaneBackPlace(int view);
// The opponent's picture (vshow1) inside its backing box, 4:3.
QRectF PanePlace(int view);
QRectF VideoCommandPlace(int index);
// ImgShow(view), beside the opponent's own picture while the pane is closed.
QRectF ReopenPlace(int view);

// The picture ids of a command image, normal and hovered. The camera switch is drawn over the
// photo button's picture (camera_switch_face.h).
int VideoCommandPicture(VideoCommand command, bool hover);
inline constexpr int ReopenPicture = 530;
inline constexpr int ReopenHoverPicture = 534;

// The name shown beside a hovered command image; empty for the close button,
// whose picture says it.
QString VideoCommandName(VideoCommand command);

} // namespace drovash
