/*
 * Builds the resource paths of the numbered pictures and skins, taking the @2x file from a ratio
 * of 1.5 and the .jpg extension for ids 540 to 545.
 */
#include "resources/picture_path.h"

namespace {

constexpr qreal kHiDpiFrom = 1.5;

QString Suffix(qreal devicePixelRatio) {
    return devicePixelRatio >= kHiDpiFrom ? QStringLiteral("@2x") : QString();
}

bool IsJpeg(int id) {
    return id >= 540 && id <= 545;
}

} // namespace

QString PicturePath(int id, qreal devicePixelRatio) {
    return QStringLiteral(":/pictures/%1%2.%3")
        .arg(id)
        .arg(Suffix(devicePixelRatio), IsJpeg(id) ? QStringLiteral("jpg") : QStringLiteral("png"));
}

QString SkinPath(const char *name, qreal devicePixelRatio) {
    return QStringLiteral(":/skins/%1%2.png")
        .arg(QString::fromLatin1(name), Suffix(devicePixelRatio));
}

// Q_INIT_RESOURCE must be used outside any namespace.
void InitDrovashResources() {
    Q_INIT_RESOURCE(pictures);
}
