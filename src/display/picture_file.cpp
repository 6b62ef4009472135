/*
 * Reads picture files without letting Qt probe its installed image plugins. Names ending ".jpg" go
 * straight to a JPEG handler from the plugin found by file name; everything else is read as PNG
 * with format detection off.
 */
#include "display/picture_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QPluginLoader>

namespace drovash {
namespace {

// The first library folder whose plugin file loads and casts wins; without one, JPEG reading
// always fails.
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

QImage ReadPictureFile(const QString &path) {
    // The suffix test is case-sensitive, so ".JPG" takes the PNG route.
    if (path.endsWith(u".jpg")) {
        QFile file(path);
        QImage picture;
        // Declared after the file, so the handler is destroyed before the device it reads.
        const std::unique_ptr<QImageIOHandler> reader =
            file.open(QIODevice::ReadOnly) ? JpegHandler(&file) : nullptr;
        if (!reader || !reader->read(&picture))
            return {};
        return picture;
    }
    QImageReader reader(path, "png");
    // With detection off, a file that is not PNG gives a null image instead of a probe through
    // other formats.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace drovash
