#pragma once
// JPEG through Qt's JPEG plugin, asked for by name. Given the format "jpeg",
// QImageReader and QImageWriter still load the installed image plugins one
// after another until one says it can (the JPEG plugin comes late in the
// folder), and with them libtiff, libwebp, libmng, QtSvg and the rest: more
// than a megabyte that a table never uses.

#include <QImageIOHandler>

#include <memory>

class QIODevice;

namespace drovash {

// A JPEG handler on `device`, or null when Qt has no JPEG plugin.
std::unique_ptr<QImageIOHandler> JpegHandler(QIODevice *device);

} // namespace drovash
