/*
 * Finds the camera plugin file beside the program and asks it for a camera device.
 */
#include "video/camera_plugin_loader.h"

#include <QCoreApplication>
#include <QPluginLoader>
#include <QtDebug>

namespace drovash {

QString CameraPluginFile() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/drovash-camera.so");
}

std::unique_ptr<CameraDevice> LoadCameraDevice(const QString &pluginFile) {
    QPluginLoader loader(pluginFile);
    // A loaded object that is not a CameraPlugin casts to null and is reported like a missing
    // file.
    auto *plugin = qobject_cast<CameraPlugin *>(loader.instance());
    if (!plugin) {
        qWarning("no camera: %s", qPrintable(loader.errorString()));
        return nullptr;
    }
    return plugin->MakeDevice();
}

} // namespace drovash
