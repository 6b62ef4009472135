#include "display/jpeg_handler.h"

#include <QCoreApplication>
#include <QImageIOPlugin>
#include <QPluginLoader>

namespace drovash {
namespace {

QImageIOPlugin *FindJpegPlugin() {
    for (const QString &folder : QCoreApplication::libraryPaths()) {
        QPluginLoader loader(folder + QStringLiteral("/imageformats/libqjpeg.so"));
        if (auto *plugin = qobject_cast<QImageIOPlugin *>(loader.instance()))
            return plugin;
    }
    return nullptr;
}

} // namespace

std::unique_ptr<QImageIOHandler> JpegHandler(QIODevice *device) {
    // Found once; the plugin stays loaded for the process, as Qt's own would.
    static QImageIOPlugin *const plugin = FindJpegPlugin();
    if (!plugin)
        return nullptr;
    return std::unique_ptr<QImageIOHandler>(plugin->create(device, QByteArrayLiteral("jpeg")));
}

} // namespace drovash
