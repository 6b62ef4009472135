#pragma once
// Every picture of the table, decoded once from the compiled-in resources and
// then shared: a picture change is a lookup, never a decode.

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <future>
#include <utility>
#include <vector>

namespace drovash {

class PictureCache {
public:
    // Pictures for a screen of this device pixel ratio (the sharp twins from 1.5 on).
    explicit PictureCache(qreal devicePixelRatio = 1.0);

    // The picture of a numbered resource; a null pixmap when there is none.
    const QPixmap &Picture(int id);
    const QPixmap &Skin(const char *name);
    // Starts decoding these skins on a thread of their own while the table
    // builds its windows: the big pictures of the first paint are then
    // ready, or nearly, when it is laid out.
    void DecodeAhead(const std::vector<const char *> &skins);
    // Numbered pictures decoded so far: each at most once.
    qsizetype Count() const { return pictures_.size(); }

private:
    qreal ratio_;
    QHash<int, QPixmap> pictures_;
    QHash<QString, QPixmap> skins_;
    QStringList ahead_; // skins decoding on their own thread
    std::future<std::vector<std::pair<QString, QImage>>> decodedAhead_;
};

} // namespace drovash
