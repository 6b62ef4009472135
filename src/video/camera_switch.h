#pragma once
// The player's camera switch, kept in the settings file `video.ini` of the folder the client
// writes to:
//
//   [video]
//   camera=1
//
// Off (0) means the camera is never opened: nothing is filmed or sent. A missing file or key
// leaves it on.

#include <QPixmap>
#include <QString>

namespace drovash {

inline constexpr const char *VideoSettingsFile = "video.ini";

bool ReadCameraSwitch(const QString &folder);
void WriteCameraSwitch(const QString &folder, bool on);

// The switch's face, drawn once over the bar's camera picture: a lit lamp while on, a stroke
// through the camera while off.
QPixmap CameraSwitchFace(const QPixmap &camera, bool on);

} // namespace drovash
