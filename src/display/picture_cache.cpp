#include "display/picture_cache.h"

#include "display/picture_file.h"
#include "resources/picture_pages.h"
#include "resources/picture_path.h"

#include <QCoreApplication>
#include <QTimer>

namespace drovash {
namespace {

// Decodes come in bursts (the start-up, a deal): the picture files' pages go
// once a burst is over, when the event loop next turns, instead of after
// every picture, which would also read back the neighbours of the next one.
void ReleasePagesSoon() {
    static bool pending = false;
    if (pending)
        return;
    if (!QCoreApplication::instance())
        return ReleasePictureFilePages();
    pending = true;
    QTimer::singleShot(0, [] {
        pending = false;
        ReleasePictureFilePages();
    });
}

QPixmap Read(const QString &path) {
    QPixmap picture = QPixmap::fromImage(ReadPictureFile(path));
    ReleasePagesSoon();
    return picture;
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

void PictureCache::DecodeAhead(const std::vector<const char *> &skins) {
    if (decodedAhead_.valid())
        return;
    std::vector<std::pair<QString, QString>> paths; // name, file
    for (const char *name : skins) {
        const QString key = QString::fromLatin1(name);
        if (skins_.contains(key) || ahead_.contains(key))
            continue;
        ahead_.append(key);
        paths.emplace_back(key, SkinPath(name, ratio_));
    }
    decodedAhead_ = std::async(std::launch::async, [paths = std::move(paths)] {
        std::vector<std::pair<QString, QImage>> decoded;
        for (const auto &[key, path] : paths)
            decoded.emplace_back(key, ReadPictureFile(path));
        return decoded;
    });
}

const QPixmap &PictureCache::Skin(const char *name) {
    const QString key = QString::fromLatin1(name);
    if (ahead_.contains(key)) {
        // Pixmaps are made on this thread only.
        for (auto &[decodedKey, image] : decodedAhead_.get())
            skins_.insert(decodedKey, QPixmap::fromImage(std::move(image)));
        ahead_.clear();
        ReleasePagesSoon();
    }
    auto found = skins_.find(key);
    if (found == skins_.end())
        found = skins_.insert(key, Read(SkinPath(name, ratio_)));
    return *found;
}

} // namespace drovash
