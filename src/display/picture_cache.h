#pragma once
// Every picture of the table, decoded once from the compiled-in resources and
// then shared: a picture change is a lookup, never a decode.

#include <QHash>
#include <QPixmap>
#include <QString>

namespace drovash {

class PictureCache {
public:
    // Pictures for a screen of this device pixel ratio (the sharp twins from 1.5 on).
    explicit PictureCache(qreal devicePixelRatio = 1.0);

    // The picture of a numbered resource; a null pixmap when there is none.
    const QPixmap &Picture(int id);
    const QPixmap &Skin(const char *name);
    // Numbered pictures decoded so far: each at most once.
    qsizetype Count() const { return pictures_.size(); }

private:
    qreal ratio_;
    QHash<int, QPixmap> pictures_;
    QHash<QString, QPixmap> skins_;
};

} // namespace drovash
