#pragma once
// Loads the camera plugin (video/camera_device.h) at a table's first opening
// of its camera.

#include "video/camera_device.h"

#include <QString>

#include <memory>

namespace drovash {

// The plugin beside the program.
QString CameraPluginFile();

// A camera device from the plugin in `pluginFile`; null, with the reason on
// standard error, when the plugin is missing or is not one. The plugin stays
// loaded to the end of the process.
std::unique_ptr<CameraDevice> LoadCameraDevice(const QString &pluginFile);

} // namespace drovash
