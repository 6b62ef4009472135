#include "video/photo.h"

#include "video/frame_codec.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QSaveFile>

namespace drovash {

QString PhotoFolder(const QString &programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("photo"));
}

QString PhotoFileName(const QDateTime &now) {
    const QDate day = now.date();
    const QTime time = now.time();
    return QStringLiteral("%1%2%3%4%5%6.bmp")
        .arg(day.year())
        .arg(day.month())
        .arg(day.day())
        .arg(time.hour())
        .arg(time.minute())
        .arg(time.second());
}

PhotoResult TakePhoto(const QString &folder, const QByteArray &frame, const QDateTime &now) {
    if (!QDir().mkpath(folder))
        return {{}, QStringLiteral("cannot create the folder %1").arg(folder)};
    QByteArray bitmap;
    const QImage picture = DecodeFrame(frame);
    if (!picture.isNull()) {
        QBuffer buffer(&bitmap);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "BMP"))
            return {{}, QStringLiteral("cannot convert the frame to BMP")};
    }
    const QString path = QDir(folder).filePath(PhotoFileName(now));
    // A save file replaces the old photo whole; writing over it in place would keep the old
    // file's tail when the new picture is shorter.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bitmap) != bitmap.size() || !file.commit())
        return {{}, QStringLiteral("cannot write %1: %2").arg(path, file.errorString())};
    return {path, {}};
}

} // namespace drovash
