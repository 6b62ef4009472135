#include "display/picture_cache.h"

#include "resources/picture_path.h"

namespace drovash {

PictureCache::PictureCache(qreal devicePixelRatio) : ratio_(devicePixelRatio) {
    InitDrovashResources();
}

const QPixmap &PictureCache::Picture(int id) {
    auto found = pictures_.find(id);
    if (found == pictures_.end())
        found = pictures_.insert(id, QPixmap(PicturePath(id, ratio_)));
    return *found;
}

const QPixmap &PictureCache::Skin(const char *name) {
    const QString key = QString::fromLatin1(name);
    auto found = skins_.find(key);
    if (found == skins_.end())
        found = skins_.insert(key, QPixmap(SkinPath(name, ratio_)));
    return *found;
}

} // namespace drovash
