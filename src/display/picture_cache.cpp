#include "display/picture_cache.h"

#include "resources/picture_path.h"

#include <QImageReader>

namespace drovash {
namespace {

// Every picture's format is known from its name. Left to guess it, Qt would
// load each installed image plugin and its libraries first.
QPixmap Read(const QString &path) {
    QImageReader reader(path, path.endsWith(u".jpg") ? "jpeg" : "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

PictureCache::PictureCache(qreal devicePixelRatio) : ratio_(devicePixelRatio) {
    InitDrovashResources();
}

const QPixmap &PictureCache::Picture(int id) {
    auto found = pictures_.find(id);
    if (found == pictures_.end())
        found = pictures_.insert(id, Read(PicturePath(id, ratio_)));
    return *found;
}

const QPixmap &PictureCache::Skin(const char *name) {
    const QString key = QString::fromLatin1(name);
    auto found = skins_.find(key);
    if (found == skins_.end())
        found = skins_.insert(key, Read(SkinPath(name, ratio_)));
    return *found;
}

} // namespace drovash
