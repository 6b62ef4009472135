#pragma once
// Picture files read as the format their name says. Left to guess, Qt loads
// every installed image plugin first; and even given the format "jpeg",
// QImageReader and QImageWriter load the plugins one after another until one
// says it can (the JPEG plugin comes late in the folder), and with them
// libtiff, libwebp, libmng, QtSvg and the rest: more than a megabyte that a
// table never uses. JPEG therefore goes to Qt's JPEG plugin by name.

#include <QImage>
#include <QImageIOHandler>

#include <memory>

class QIODevice;
class QString;

namespace drovash {

// A JPEG handler on `device`, or null when Qt has no JPEG plugin.
std::unique_ptr<QImageIOHandler> JpegHandler(QIODevice *device);

// The picture in the file at `path`: JPEG when its name ends in ".jpg",
// else PNG. Null when it cannot be read.
QImage ReadPictureFile(const QString &path);

} // namespace drovash
